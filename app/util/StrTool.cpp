/*
 * Turns delimited texts into number lists and back, and makes random strings and time labels. The
 * list parsers cut the text with split() and hand each piece to parseInt or parseFloat, which trim
 * it and answer with an empty optional when it is malformed. A bad piece is therefore dropped and
 * the later values move up, so positions in the result can differ from positions in the text.
 */
#include "app/util/StrTool.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

// Only narrows the view, so the result points into the caller's text. The casts to unsigned char
// are needed because isspace is undefined for negative char values.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string randomFrom(std::string_view alphabet, int length) {
    engine::Random rand = engine::Random::timeSeeded();
    std::string out;
    // The upper bound of next() is exclusive, so the index stays inside the alphabet. A length of
    // zero or less gives an empty string.
    for (int i = 0; i < length; ++i) out += alphabet[static_cast<std::size_t>(rand.next(0, static_cast<int>(alphabet.size())))];
    return out;
}

}  // namespace

std::optional<int> StrTool::parseInt(std::string_view piece) {
    // The copy supplies the terminating zero that strtol needs and a string_view does not promise.
    std::string s(trim(piece));
    if (s.empty()) return std::nullopt;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    // The end check refuses trailing text such as "12a" or "3.5". The explicit bounds matter where
    // long is wider than 32 bits and strtol itself reports no overflow.
    if (end != s.c_str() + s.size() || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<float> StrTool::parseFloat(std::string_view piece) {
    std::string s(trim(piece));
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    // The whole trimmed piece must be consumed, so "1.5x" gives nothing rather than 1.5.
    if (end != s.c_str() + s.size()) return std::nullopt;
    return v;
}

std::string StrTool::createRandomStr(int length) { return randomFrom(str, length); }

std::string StrTool::GenerateRandomString(int length) {
    return randomFrom("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", length);
}

std::string StrTool::sedMinTime(int sed) {
    char buf[32];
    // 75 gives "01:15" and 6000 gives "100:00": two digits are a minimum width, not a limit.
    std::snprintf(buf, sizeof buf, "%02d:%02d", sed / 60, sed % 60);
    return buf;
}

std::vector<int> StrTool::splitStringToIntList(std::string_view text) {
    std::vector<int> out;
    if (text.empty()) return out;
    // "1,,x,4" gives {1, 4}.
    for (auto piece : StrTool::split(text, ','))
        if (auto v = parseInt(piece)) out.push_back(*v);
    return out;
}

std::string StrTool::mergeIntListToString(const std::vector<int>& list) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The comma goes before each item but the first, so there is no trailing one and
        // splitStringToIntList reads the same list back.
        if (i) out += ',';
        out += std::to_string(list[i]);
    }
    return out;
}

std::optional<std::vector<float>> StrTool::splitStringToFloatList(std::string_view text) {
    // Keeps an empty text apart from a text without a usable number: the latter, such as "x",
    // gives a list that is present but empty.
    if (text.empty()) return std::nullopt;
    std::vector<float> out;
    for (auto piece : StrTool::split(text, ','))
        if (auto v = parseFloat(piece)) out.push_back(*v);
    return out;
}

std::vector<std::vector<float>> StrTool::splitStringToFloatListList(std::string_view text) {
    std::vector<std::vector<float>> out;
    for (auto group : StrTool::split(text, ';')) {
        // Blank groups vanish, so "1,2;;3" gives {{1, 2}, {3}}. A group with text but no valid
        // number still adds an empty inner list.
        if (trim(group).empty()) continue;
        std::vector<float> values;
        for (auto piece : StrTool::split(group, ','))
            if (auto v = parseFloat(piece)) values.push_back(*v);
        out.push_back(std::move(values));
    }
    return out;
}

// The pieces are views into text, so its storage must outlive them. There is at least one piece,
// even for an empty text.
std::vector<std::string_view> StrTool::split(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        std::size_t pos = text.find(sep, start);
        out.push_back(text.substr(start, pos == std::string_view::npos ? std::string_view::npos : pos - start));
        if (pos == std::string_view::npos) break;
        // After a trailing separator start equals the text's size, which substr accepts, so "a,"
        // ends with an empty piece.
        start = pos + 1;
    }
    return out;
}
