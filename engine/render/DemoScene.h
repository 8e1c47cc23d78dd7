#pragma once

namespace engine {

class Engine;

// A small scene of the engine's own, shown until the game's root object is started instead:
// a camera, a few procedural sprites (one turning, one filling up), a line, and a Chinese
// title on the UI canvas with a dot where the pointer is pressed.
void buildDemoScene(Engine& engine);

}  // namespace engine
