#pragma once

#include <string>

namespace engine {

// Where a Renderer draws.
enum class RenderTarget {
    Null,       // nowhere: headless runs and tests (no font, no SDL)
    Window,     // a desktop window
    Offscreen,  // a picture in memory, for screenshots
};

struct RenderConfig {
    RenderTarget target = RenderTarget::Null;
    // Output size in pixels (the window's starting size; the window can be resized).
    int width = 450;
    int height = 800;
    std::string title = "Glimmerhold";
    // The setting `font`: a .ttf/.ttc path ("path:index" picks a face); empty to look one up.
    std::string font;
};

}  // namespace engine
