/*
 * Turns the command line into options or one error text. The argv form drops the program's name
 * and hands the rest to the vector form, which first looks for a help flag anywhere, then reads
 * flags from left to right up to the first mistake, and last checks the combinations and derives
 * whether a window is wanted. After an error the options may be partly filled, so the result has
 * to be checked before they are used.
 */
#include "engine/render/DesktopOptions.h"

#include <charconv>

namespace engine {

DesktopOptionsResult DesktopOptions::parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parse(args);
}

DesktopOptionsResult DesktopOptions::parse(const std::vector<std::string>& args) {
    DesktopOptionsResult result;
    DesktopOptions& o = result.options;
    bool windowFlag = false;
    // "--frames=3" is "--frames 3", as for every setting.
    std::string inlineValue;
    bool hasInlineValue = false;
    // Gives the text after '=' if there was one, otherwise the next argument, moving i past it so
    // that the loop does not read it as a flag. A next argument that begins with "--" counts as a
    // missing value; "-3" does not, and is left to the flag's own check. Null means the error is
    // already set.
    auto value = [&](std::size_t& i, const std::string& flag) -> const std::string* {
        if (hasInlineValue) return &inlineValue;
        if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
            result.error = flag + " needs a value";
            return nullptr;
        }
        return &args[++i];
    };
    // A line that asks for help gets it, whatever else it holds, a mistake included.
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") {
            o.help = true;
            return result;
        }
    // Settings that match no branch below are passed over here without an error.
    for (std::size_t i = 0; i < args.size() && result.ok(); ++i) {
        std::string a = args[i];
        hasInlineValue = false;
        // Only the first '=' splits, so "--font=a=b" gives the value "a=b".
        if (auto eq = a.find('='); a.starts_with("--") && eq != std::string::npos) {
            inlineValue = a.substr(eq + 1);
            hasInlineValue = true;
            a.resize(eq);
        }
        // A bare "--help" has already returned above, so help gets here only in a form such as
        // "--help=x".
        const bool isSwitch = a == "--help" || a == "--headless" || a == "--window";
        if (isSwitch && hasInlineValue) {
            result.error = a + " takes no value";
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--window") {
            windowFlag = true;
        } else if (a == "--frames") {
            if (const std::string* v = value(i, a)) {
                // from_chars stops quietly at the first character that is no digit, so the end is
                // compared too: "3x" is refused there, an empty or overflowing number by ec, and 0
                // or "-3" by the range.
                auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), o.frames);
                if (ec != std::errc() || end != v->data() + v->size() || o.frames <= 0)
                    result.error = "--frames needs a whole number above 0, not '" + *v + "'";
            }
        } else if (a == "--screenshot") {
            if (const std::string* v = value(i, a)) o.screenshot = *v;
        } else if (a == "--font") {
            if (const std::string* v = value(i, a)) o.font = *v;
        }
    }
    if (!result.ok()) return result;
    // These wait until the whole line is read, so the order of the flags does not matter. Since a
    // given 0 is refused above, frames at 0 means that none was given.
    if (o.headless && (windowFlag || !o.screenshot.empty()))
        result.error = "--headless draws nothing: it cannot be combined with --window or --screenshot";
    else if (!o.screenshot.empty() && o.frames == 0)
        result.error = "--screenshot needs --frames N (the frame after which it is taken)";
    // No flags give a window, "--screenshot" alone draws offscreen, adding "--window" brings the
    // window back, and "--headless" has none.
    o.window = !o.headless && (o.screenshot.empty() || windowFlag);
    return result;
}

std::string DesktopOptions::usage() {
    return "usage: glimmerhold [flags]\n"
           "  (no flags)                   play in a window until it is closed\n"
           "  --headless [--frames N]      no window and no sound; N frames of 1/60 s, or until the game quits\n"
           "  --screenshot FILE --frames N draw N frames offscreen, then save the last as a PNG\n"
           "  --window                     with --screenshot: take it from the real window\n"
           "  --frames N                   with a window: close after N frames\n"
           "  --font PATH[:INDEX]          the font file for every text\n"
           "  --settings FILE              a JSON file of settings (keys in assets/settings.example.json)\n"
           "  --saveDir DIR                keep the save in DIR (by default $XDG_DATA_HOME/glimmerhold)\n"
           "  --KEY VALUE, --KEY=VALUE     any other setting, over the settings file\n"
           "  --help, -h                   this, and nothing run\n"
           "A flag that no setting reads is an error. Secrets are never flags: set GH_TAP_CLIENT_TOKEN,\n"
           "GH_TAP_AD_MEDIA_KEY, GH_REAL_NAME_SIGN_KEY, GH_REAL_NAME_HEADER_KEY or put them in the settings file.\n";
}

}  // namespace engine
