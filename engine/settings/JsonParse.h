#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Where and why a JSON text failed to parse. line and column count from 1.
struct JsonParseError {
    int line = 0;
    int column = 0;
    std::string reason;

    std::string describe() const;  // "line 3, column 5: <reason>"
};

// Locates the first syntax error of a text that does not parse. Only call it for a text that
// failed; for a valid text it returns an error with line 0.
JsonParseError locateJsonError(std::string_view text);

// Outside input nested deeper than this is refused before it is parsed: no game file or reply
// comes near it, and every later walk over a value (copying, merging, writing) may recurse.
inline constexpr int kMaxJsonDepth = 64;

// Where a text opens its (maxDepth + 1)-th nested array or object, outside strings; npos when
// it never nests that deep. One pass, no recursion.
std::size_t findJsonTooDeep(std::string_view text, int maxDepth = kMaxJsonDepth);
// The error for such a text: the place of that bracket.
JsonParseError jsonTooDeepError(std::string_view text, std::size_t offset, int maxDepth = kMaxJsonDepth);

// The result of parsing outside input: a value, or the place and reason it failed.
template <class Json>
struct JsonParseResult {
    Json value;
    JsonParseError error;
    bool ok = false;
};

// Parses without throwing. Replies, settings files, asset files and save records all come from
// outside the program, so a bad text is an ordinary outcome here, never an exception: a syntax
// error, a number out of range (1e999) and nesting deeper than kMaxJsonDepth all fail alike.
template <class Json = nlohmann::json>
JsonParseResult<Json> parseJson(std::string_view text) {
    JsonParseResult<Json> result;
    if (std::size_t deep = findJsonTooDeep(text); deep != std::string_view::npos) {
        result.error = jsonTooDeepError(text, deep);
        return result;
    }
    result.value = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    result.ok = !result.value.is_discarded();
    if (!result.ok) {
        result.value = Json();
        result.error = locateJsonError(text);
    }
    return result;
}

// Writes JSON text that never throws on strings that are not valid UTF-8 (they are replaced),
// for texts built from outside input such as device names or received records.
template <class Json>
std::string dumpJson(const Json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
