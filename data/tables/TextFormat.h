#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// Fills the placeholders of a text from the text table: "{n}" takes argument n, "{n:00}" takes
// it padded with leading zeros to as many digits as there are zeros (minutes and seconds).
// Numbers are written as plain decimal integers; a string argument is inserted as it is, also
// under a zero pattern. Anything else in braces is ordinary text.
//
// A placeholder whose argument is missing stays as written and is logged as a warning, so a
// wrong call shows on screen instead of silently dropping part of the line.
//
//     TextFormat::format("刷新时间：{0}天{1}时{2}分", 6, 23, 59)  ->  "刷新时间：6天23时59分"
//     TextFormat::format("{0:00}:{1:00}", 3, 7)                  ->  "03:07"
class TextFormat {
public:
    // One argument: a whole number or a string. Floats, bools and single characters are refused
    // at compile time.
    class Arg {
    public:
        template <std::integral T>
            requires(!std::same_as<T, bool> && !std::same_as<T, char>)
        Arg(T value) : value_(static_cast<long long>(value)) {}
        Arg(std::string_view value) : value_(std::string(value)) {}
        Arg(const std::string& value) : value_(value) {}
        Arg(const char* value) : value_(std::string(value)) {}

        // The argument as inserted, with at least minDigits digits for a number.
        std::string toText(int minDigits) const;

    private:
        std::variant<long long, std::string> value_;
    };

    template <class... Args>
    static std::string format(std::string_view text, const Args&... args) {
        const std::array<Arg, sizeof...(Args)> list{Arg(args)...};
        return formatList(text, list);
    }

    static std::string formatList(std::string_view text, std::span<const Arg> args);
};
