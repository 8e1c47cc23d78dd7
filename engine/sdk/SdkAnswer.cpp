/*
 * Turns a short setting text into an SdkAnswer: a word for when, then an optional word for the
 * outcome, each with an argument after a colon where allowed. For example, "later:2 fail:80002"
 * gives Later, 2 seconds, Fail and code 80002. Parsing is strict, and fromSettings() replaces a
 * rejected text with the caller's fallback and logs a warning.
 */
#include "engine/sdk/SdkAnswer.h"

#include <charconv>
#include <cstdlib>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"

namespace engine {
namespace {

std::optional<double> parseSeconds(const std::string& text) {
    char* end = nullptr;
    double s = std::strtod(text.c_str(), &end);
    // The end check rejects trailing text such as "2s", and the negated comparison also catches
    // NaN. Exactly 3600 is still accepted.
    if (text.empty() || end != text.c_str() + text.size() || !(s >= 0) || s > 3600) return std::nullopt;
    return s;
}

std::optional<int> parseCode(const std::string& text) {
    int code = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
    // Overflow shows up in ec and leftovers in end, so "12x" is refused instead of read as 12.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return code;
}

// "name" or "name:<argument>".
std::pair<std::string, std::optional<std::string>> split(const std::string& word) {
    // Only the first colon splits: "fail:1:2" yields the argument "1:2", which parseCode() then
    // refuses.
    auto colon = word.find(':');
    if (colon == std::string::npos) return {word, std::nullopt};
    return {word.substr(0, colon), word.substr(colon + 1)};
}

}  // namespace

std::optional<SdkAnswer> SdkAnswer::parse(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string whenWord, outcomeWord, extra;
    if (!(in >> whenWord)) return std::nullopt;
    in >> outcomeWord;
    if (in >> extra) return std::nullopt;

    SdkAnswer answer;
    auto [when, seconds] = split(whenWord);
    // "now" must have no argument and "later" must have one; for "thread" it is optional.
    if (when == "now" && !seconds) {
        answer.when = When::Now;
    } else if (when == "later" && seconds) {
        answer.when = When::Later;
    } else if (when == "thread") {
        answer.when = When::Worker;
    } else {
        return std::nullopt;
    }
    if (seconds) {
        auto s = parseSeconds(*seconds);
        if (!s) return std::nullopt;
        answer.seconds = *s;
    }

    auto [outcome, code] = split(outcomeWord.empty() ? "ok" : outcomeWord);
    if (outcome == "fail") {
        answer.outcome = Outcome::Fail;
        if (code) {
            auto c = parseCode(*code);
            if (!c) return std::nullopt;
            answer.code = *c;
        }
        return answer;
    }
    // Only "fail" takes a code, so "ok:5" is rejected.
    if (code) return std::nullopt;
    if (outcome == "ok") answer.outcome = Outcome::Ok;
    else if (outcome == "cancel") answer.outcome = Outcome::Cancel;
    else if (outcome == "unverified") answer.outcome = Outcome::Unverified;
    else return std::nullopt;
    return answer;
}

SdkAnswer SdkAnswer::fromSettings(const Settings& settings, const std::string& key, const SdkAnswer& fallback) {
    if (!settings.has(key)) return fallback;
    std::string text = settings.getString(key);
    if (auto answer = parse(text)) return *answer;
    Log::warning("setting '" + key + "' is not an SDK answer such as \"now ok\" or \"later:2 fail:80002\": '" + text +
                 "'; using the default");
    return fallback;
}

}  // namespace engine
