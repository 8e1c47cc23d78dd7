/*
 * Turns a text with numbered placeholders into the finished line. formatList() copies plain
 * stretches, lets readPlaceholder() test each opening brace, and inserts the matching argument
 * through Arg::toText(). The text is read once from left to right, so braces inside an inserted
 * argument are not expanded again.
 */
#include "data/tables/TextFormat.h"

#include <cstddef>
#include <optional>

#include "engine/core/Log.h"

namespace {

struct Placeholder {
    std::size_t index = 0;
    int minDigits = 0;
    std::size_t length = 0;  // of the whole "{...}"
};

// Reads "{digits}" or "{digits:0...}" at the start of text.
std::optional<Placeholder> readPlaceholder(std::string_view text) {
    constexpr std::size_t kMaxIndexDigits = 6;  // no text has more arguments than that
    Placeholder p;
    std::size_t pos = 1;
    // pos starts at 1, so at most six digits are read and the index cannot overflow. A seventh
    // digit stands where '}' is expected, and the whole is treated as plain text.
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos <= kMaxIndexDigits) {
        p.index = p.index * 10 + static_cast<std::size_t>(text[pos] - '0');
        ++pos;
    }
    if (pos == 1) {
        return std::nullopt;
    }
    if (pos < text.size() && text[pos] == ':') {
        ++pos;
        // For "{0:00}" this counts two zeros, stops at the brace at position 5 and gives length 6.
        while (pos < text.size() && text[pos] == '0') {
            ++p.minDigits;
            ++pos;
        }
        // A colon without zeros, as in "{0:}", is no placeholder.
        if (p.minDigits == 0) {
            return std::nullopt;
        }
    }
    if (pos >= text.size() || text[pos] != '}') {
        return std::nullopt;
    }
    p.length = pos + 1;
    return p;
}

}  // namespace

std::string TextFormat::Arg::toText(int minDigits) const {
    if (const auto* text = std::get_if<std::string>(&value_)) {
        return *text;
    }
    const long long number = std::get<long long>(value_);
    // Through unsigned so that the most negative value has a magnitude too.
    const unsigned long long magnitude =
        number < 0 ? 0ULL - static_cast<unsigned long long>(number) : static_cast<unsigned long long>(number);
    std::string digits = std::to_string(magnitude);
    // Padding counts digits without the sign: -5 with two digits becomes "-05".
    if (static_cast<int>(digits.size()) < minDigits) {
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    return number < 0 ? "-" + digits : digits;
}

std::string TextFormat::formatList(std::string_view text, std::span<const Arg> args) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t brace = text.find('{', pos);
        if (brace == std::string_view::npos) {
            out.append(text.substr(pos));
            break;
        }
        out.append(text.substr(pos, brace - pos));
        const std::optional<Placeholder> p = readPlaceholder(text.substr(brace));
        if (!p) {
            // Only the brace is copied and reading resumes right behind it, so "{{0}" still fills
            // the inner placeholder.
            out.push_back('{');
            pos = brace + 1;
            continue;
        }
        const std::string_view written = text.substr(brace, p->length);
        if (p->index < args.size()) {
            out.append(args[p->index].toText(p->minDigits));
        } else {
            engine::Log::warning("Text placeholder " + std::string(written) + " has no argument in \"" +
                                 std::string(text) + "\"");
            out.append(written);
        }
        pos = brace + p->length;
    }
    return out;
}
