#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Texts may carry markup tags such as <color=#ff0000>, </color>, <b>, <size=30>. A tag is '<', an
// optional '/', a name of letters, an optional '=value' without '<' or '>', and '>'; anything
// else (a lone '<', "a < b") is ordinary text. Characters are UTF-8 code points.
class RichText {
public:
    struct Token {
        std::string_view text;
        bool tag = false;
        bool closing = false;
        std::string_view name;  // tags only
    };

    static std::vector<Token> tokenize(std::string_view text);
    // Visible characters (code points outside tags).
    static std::size_t visibleLength(std::string_view text);
    // The text with its tags removed.
    static std::string plain(std::string_view text);
    // The first `count` visible characters with every tag before them kept whole, and the tags
    // still open at that point closed, so the result is itself well-formed markup. A count of 0
    // gives an empty text; a count at or past the end gives the whole text unchanged.
    static std::string prefix(std::string_view text, std::size_t count);
};

}  // namespace engine
