/*
 * Explains why a JSON text was refused, as a line, a column and a reason. The depth scan walks the
 * bytes before parsing and yields the offset of the bracket that goes too deep. For a syntax error
 * the text is parsed a second time with a handler that builds no value and records the failure.
 * Both routes turn a byte offset into a place with the same helper.
 */
#include "engine/settings/JsonParse.h"

#include <algorithm>

namespace engine {
namespace {

// A SAX handler that accepts every value and keeps only the first syntax error.
struct ErrorFinder : nlohmann::json_sax<nlohmann::json> {
    std::size_t position = 0;
    std::string message;
    bool failed = false;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t pos, const std::string&, const nlohmann::detail::exception& ex) override {
        failed = true;
        position = pos;
        message = ex.what();
        // False ends the parse, so a later error cannot overwrite this one.
        return false;
    }
};

// nlohmann's message reads "[json.exception.parse_error.101] parse error at line 3, column 5:
// syntax error ..."; the reason is what follows the place.
std::string reasonOf(const std::string& message) {
    auto column = message.find("column ");
    // Searching from "column " skips any earlier colon. A message without ": " is returned whole.
    auto colon = message.find(": ", column == std::string::npos ? 0 : column);
    if (colon == std::string::npos) return message;
    return message.substr(colon + 2);
}

// Line and column (from 1) of a byte offset.
void place(std::string_view text, std::size_t offset, JsonParseError& error) {
    offset = std::min(offset, text.size());
    auto before = text.substr(0, offset);
    error.line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    auto lastNewline = before.rfind('\n');
    error.column = static_cast<int>(lastNewline == std::string_view::npos ? offset + 1 : offset - lastNewline);
}

}  // namespace

// Counts brackets without matching their kinds, which is left to the parser. With maxDepth 2, "[["
// passes and "[[[" returns 2, the offset of the third bracket. Scanning bytes is enough for UTF-8,
// where no byte of a multi-byte character equals a quote, backslash or bracket.
std::size_t findJsonTooDeep(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and expose the brackets behind it.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                if (++depth > maxDepth) return i;
                break;
            case ']':
            case '}':
                // Staying at 0 keeps stray closing brackets from cancelling out later opening
                // ones.
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return std::string_view::npos;
}

JsonParseError jsonTooDeepError(std::string_view text, std::size_t offset, int maxDepth) {
    JsonParseError error;
    place(text, offset, error);
    error.reason = "nested deeper than " + std::to_string(maxDepth) + " levels";
    return error;
}

std::string JsonParseError::describe() const {
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + reason;
}

JsonParseError locateJsonError(std::string_view text) {
    ErrorFinder finder;
    // The parse with exceptions off reports only that it failed, so the text is read again for the
    // reason. Strict mode also makes anything after the first complete value an error.
    nlohmann::json::sax_parse(text.begin(), text.end(), &finder, nlohmann::json::input_format_t::json,
                              /*strict=*/true);
    JsonParseError error;
    if (!finder.failed) return error;
    // The position counts the characters read, the offending one included.
    std::size_t offset = std::min(finder.position, text.size());
    // Position 5 means the fifth character is at fault, which is offset 4.
    if (offset > 0) --offset;
    place(text, offset, error);
    error.reason = reasonOf(finder.message);
    return error;
}

}  // namespace engine
