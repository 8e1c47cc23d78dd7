#include "engine/render/LineBreak.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <initializer_list>

namespace engine {
namespace {

// The byte length of the UTF-8 character that starts with `lead`.
std::size_t charLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray continuation byte: on its own
}

// The byte offset after `count` characters of `text` (its size when it has fewer).
std::size_t offsetOf(std::string_view text, int count) {
    std::size_t at = 0;
    for (int i = 0; i < count && at < text.size(); ++i) at += charLength(static_cast<unsigned char>(text[at]));
    return std::min(at, text.size());
}

// The start of the character that ends at `end`.
std::size_t previousStart(std::string_view text, std::size_t end) {
    std::size_t at = end;
    while (at > 0) {
        --at;
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) break;
    }
    return at;
}

std::string_view charAt(std::string_view text, std::size_t at) {
    return text.substr(at, charLength(static_cast<unsigned char>(text[at])));
}

bool oneOf(std::string_view c, std::initializer_list<std::string_view> marks) {
    return std::find(marks.begin(), marks.end(), c) != marks.end();
}

bool closing(std::string_view c) {
    return oneOf(c, {"。", "，", "、", "：", "；", "！", "？", "）", "」", "』", "】", "》", "〉", "”", "’", "…", "·",
                     "％", ",", ".", ":", ";", "!", "?", ")", "]", "%"});
}

bool opening(std::string_view c) { return oneOf(c, {"（", "「", "『", "【", "《", "〈", "“", "‘", "(", "["}); }

void breakParagraph(TTF_Font* font, std::string_view rest, int width, std::string& out) {
    std::string line;
    bool broken = false;  // the last thing written is this paragraph's own line feed
    while (!rest.empty()) {
        line.assign(rest);
        int extent = 0, count = 0;
        if (TTF_MeasureUTF8(font, line.c_str(), width, &extent, &count) != 0) {
            out.append(rest);  // cannot be measured: left whole
            return;
        }
        std::size_t cut = offsetOf(rest, count);
        if (cut >= rest.size()) {
            out.append(rest);
            return;
        }
        const std::size_t first = charLength(static_cast<unsigned char>(rest[0]));
        cut = std::max(cut, first);  // a line takes at least one character
        std::size_t next = cut;
        if (rest[cut] == ' ') {
            next = cut + 1;
        } else if (const std::size_t space = rest.rfind(' ', cut); space != std::string_view::npos && space > 0) {
            cut = space;
            next = space + 1;
        } else {
            // Keep punctuation with its word: at most two characters go down with it.
            for (int moved = 0; moved < 2 && cut > first; ++moved) {
                const std::size_t before = previousStart(rest, cut);
                if (!closing(charAt(rest, cut)) && !opening(charAt(rest, before))) break;
                cut = before;
            }
            next = cut;
        }
        std::string_view kept = rest.substr(0, cut);
        while (!kept.empty() && kept.back() == ' ') kept.remove_suffix(1);
        out.append(kept);
        out.push_back('\n');
        broken = true;
        rest.remove_prefix(next);
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    }
    if (broken) out.pop_back();  // only spaces followed the last break
}

}  // namespace

std::string breakLines(TTF_Font* font, std::string_view utf8, int width) {
    if (!font || width <= 0) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size() + 8);
    for (std::size_t start = 0;;) {
        const std::size_t feed = utf8.find('\n', start);
        breakParagraph(font, utf8.substr(start, feed == std::string_view::npos ? std::string_view::npos : feed - start),
                       width, out);
        if (feed == std::string_view::npos) break;
        out.push_back('\n');
        start = feed + 1;
    }
    return out;
}

}  // namespace engine
