#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Random strings, a minutes-and-seconds label, and the parsers of the list texts the design
// tables hold (the item lists' parser is ItemData::splitStringToItemList). Parsers never throw: an empty or malformed piece is skipped.
class StrTool {
public:
    static inline const std::string str = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    // length symbols of `str`, from a new time-seeded generator.
    static std::string createRandomStr(int length);
    // length symbols of A-Z, a-z, 0-9, from a new time-seeded generator.
    static std::string GenerateRandomString(int length);
    // "MM:SS" of whole seconds; minutes not capped.
    static std::string sedMinTime(int sed);

    static std::vector<int> splitStringToIntList(std::string_view text);
    static std::string mergeIntListToString(const std::vector<int>& list);
    // No list at all for the empty text.
    static std::optional<std::vector<float>> splitStringToFloatList(std::string_view text);
    static std::vector<std::vector<float>> splitStringToFloatListList(std::string_view text);

    // The pieces between the separators, empty ones included ("a,,b" gives "a", "", "b").
    static std::vector<std::string_view> split(std::string_view text, char sep);

    // One decimal number with optional surrounding white space; nothing for a malformed piece.
    static std::optional<int> parseInt(std::string_view piece);
    static std::optional<float> parseFloat(std::string_view piece);
};
