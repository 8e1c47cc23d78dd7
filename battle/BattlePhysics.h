#pragma once

namespace engine {
class Engine;
}

// The collision layers of the battlefield. Fighters are solid circles that push each other and
// stop at the map's walls; bullets are triggers that meet fighters only; pick-ups meet only the
// hero's "collect" zone, which reaches nothing else (so it never counts as a second hero for a
// bullet). Templates name the layers ("layer": "bullet").
struct BattlePhysics {
    static constexpr int fighter = 1;
    static constexpr int bullet = 2;
    static constexpr int collect = 3;
    static constexpr int pickup = 4;
    static constexpr int wall = 5;

    // Names the layers and sets the matrix in the engine's world; safe to call again. Must run
    // before the first battle collider starts (the battle scene calls it at entry).
    static void setup(engine::Engine& engine);
};
