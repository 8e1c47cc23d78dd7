#pragma once

#include <string>
#include <string_view>
#include <vector>

class NativeData;

// What reading a stored record found. An unreadable text (not JSON, or not a JSON object)
// leaves the record untouched. A readable one fills every field it holds in the right form;
// a field that is missing or of the wrong kind keeps its constructor value, and elements of a
// collection that are not in the right form are left out (listed in `skipped`).
struct [[nodiscard]] NativeDataRead {
    bool readable = false;
    std::string error;                 // why the text is unreadable
    std::vector<std::string> skipped;  // fields (or elements) of the wrong kind
    std::vector<std::string> unknown;  // members that are no field of the record (ignored)
};

// The stored form of the save record: one JSON object with the 58 fields in declaration order.
// Int-keyed maps are arrays of [key, value] pairs, so keys and their order survive; an empty
// worn slot is null; lastSignDate is local "YYYY-MM-DDTHH:MM:SS"; the sub-records keep only
// their own fields. Checking ids and ranges is the record's repair, not the codec's.
struct NativeDataCodec {
    NativeDataCodec() = delete;

    static std::string write(const NativeData& record);
    static NativeDataRead read(std::string_view text, NativeData& record);
};
