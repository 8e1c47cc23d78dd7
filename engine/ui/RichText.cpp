/*
 * Splits marked-up text into tokens, each a whole tag or one visible character, and builds
 * counting, stripping and cutting on that list. Tokens are views into the caller's text, so they
 * are valid only as long as it is. Tag names are not checked against a list: whatever has the
 * shape of a tag counts as one.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// The high bits of a UTF-8 lead byte give the sequence length, for example 1110xxxx for 3 bytes.
std::size_t codePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;  // a stray continuation byte counts as one character
}

// The length of the tag starting at text[0] == '<', or 0 when it is not a tag.
std::size_t tagLength(std::string_view text, bool& closing, std::string_view& name) {
    std::size_t i = 1;
    closing = i < text.size() && text[i] == '/';
    if (closing) ++i;
    std::size_t nameStart = i;
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
    // A tag needs a letter first, so the '<' in "<3" or "a < b" stays visible text.
    if (i == nameStart) return 0;
    name = text.substr(nameStart, i - nameStart);
    // Only an opening tag may carry a value. It runs to '>', and meeting another '<' first means
    // this is no tag.
    if (i < text.size() && text[i] == '=' && !closing) {
        ++i;
        while (i < text.size() && text[i] != '>' && text[i] != '<') ++i;
    }
    if (i >= text.size() || text[i] != '>') return 0;
    return i + 1;
}

}  // namespace

std::vector<RichText::Token> RichText::tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            bool closing = false;
            std::string_view name;
            if (std::size_t len = tagLength(text.substr(i), closing, name)) {
                tokens.push_back({text.substr(i, len), true, closing, name});
                i += len;
                continue;
            }
        }
        // The min keeps a character cut short at the end of the text from reaching past it. Each
        // token takes at least one byte, so the loop ends.
        std::size_t len = std::min(codePointLength(static_cast<unsigned char>(text[i])), text.size() - i);
        tokens.push_back({text.substr(i, len), false, false, {}});
        i += len;
    }
    return tokens;
}

std::size_t RichText::visibleLength(std::string_view text) {
    std::size_t n = 0;
    for (const auto& t : tokenize(text))
        if (!t.tag) ++n;
    return n;
}

std::string RichText::plain(std::string_view text) {
    std::string out;
    for (const auto& t : tokenize(text))
        if (!t.tag) out += t.text;
    return out;
}

std::string RichText::prefix(std::string_view text, std::size_t count) {
    auto tokens = tokenize(text);
    std::size_t total = 0;
    for (const auto& t : tokens)
        if (!t.tag) ++total;
    // Nothing is cut here, so the text comes back untouched, including tags it leaves open.
    if (count >= total) return std::string(text);
    if (count == 0) return {};
    // Only tags the text closes somewhere are closed here (a lone <sprite=1> stays as it is).
    std::vector<std::string_view> closedNames;
    for (const auto& t : tokens)
        if (t.tag && t.closing) closedNames.push_back(t.name);
    auto isPaired = [&](std::string_view name) {
        return std::find(closedNames.begin(), closedNames.end(), name) != closedNames.end();
    };
    std::string out;
    // Names of paired tags opened so far, innermost last.
    std::vector<std::string_view> open;
    std::size_t shown = 0;
    for (const auto& t : tokens) {
        // Stops before any tag that follows the last shown character; the loop below closes what
        // is open. "<b>Hi</b> yo" cut to 2 stops at "<b>Hi" and gets its "</b>" there.
        if (shown == count) break;
        out += t.text;
        if (!t.tag) ++shown;
        else if (!t.closing && isPaired(t.name)) open.push_back(t.name);
        else if (t.closing && !open.empty() && open.back() == t.name) open.pop_back();
    }
    // Closes the innermost first to keep the nesting right: "<b><i>Hey</i></b>" cut to 1 becomes
    // "<b><i>H</i></b>".
    for (auto it = open.rbegin(); it != open.rend(); ++it) out += "</" + std::string(*it) + ">";
    return out;
}

}  // namespace engine
