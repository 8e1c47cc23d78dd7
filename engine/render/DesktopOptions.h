#pragma once

#include <string>
#include <vector>

#include "engine/device/Platform.h"

namespace engine {

struct [[nodiscard]] DesktopOptionsResult;

// How a desktop run starts, from the command line:
//   (nothing)                    a window, until it is closed
//   --headless [--frames N]      no window, no sound; N frames of 1/60 s (or until quit)
//   --screenshot FILE --frames N N frames drawn offscreen, then FILE written as PNG
//   --window                     with --screenshot: take it from the real window instead
//   --frames N                   with a window: close after N frames
//   --font PATH[:INDEX]          the setting `font`: the font file for every text
//   --help, -h                   what these are, and nothing run
// A flag's value may also follow '=' (--frames=600). Other flags are left to the game's settings
// (the start-up reports those that no setting reads).
struct DesktopOptions {
    bool help = false;  // print usage() and stop
    bool headless = false;
    bool window = true;
    int frames = 0;  // 0: until quit
    std::string screenshot;
    std::string font;
    Platform platform = Platform::Editor;

    static DesktopOptionsResult parse(const std::vector<std::string>& args);
    // The command line's flags, as --help prints them.
    static std::string usage();
    static DesktopOptionsResult parse(int argc, const char* const* argv);
};

struct [[nodiscard]] DesktopOptionsResult {
    DesktopOptions options;
    std::string error;  // a usage error; empty when the command line is fine
    bool ok() const { return error.empty(); }
};

}  // namespace engine
