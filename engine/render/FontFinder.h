#pragma once

#include <string>
#include <vector>

namespace engine {

// A font file and the face inside it (.ttc collections hold several).
struct FontFace {
    std::string path;
    long index = 0;
};

struct [[nodiscard]] FontSearch {
    FontFace face;
    std::string error;  // empty when a face was found
    bool ok() const { return error.empty(); }
};

// Finds a font that has Chinese glyphs: every text the game shows is Chinese, and the text
// library has no fallback between fonts. In order: the setting `font` (a path, optionally
// "path:index"), fontconfig's answer for WenQuanYi Micro Hei and for Chinese, the known
// path of fonts-wqy-microhei. Each candidate is opened and checked for the glyph 中. Needs the
// text library initialised.
class FontFinder {
public:
    static FontSearch find(const std::string& fontSetting);
    // fontconfig's best match for a pattern ("file:index"), run without a shell; empty when
    // fc-match is missing or fails.
    static std::string fcMatch(const std::string& pattern);
    static FontFace parse(const std::string& pathAndIndex);
    static bool hasChinese(const FontFace& face);

    static constexpr const char* kKnownPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
};

}  // namespace engine
