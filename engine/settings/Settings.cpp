/*
 * Answers typed reads of settings from two JSON stores: flags_, filled by the command line and
 * set(), and file_, filled by settings files. Plain getters go through find(), where flags_ wins,
 * and give the caller's fallback when a value is missing, null or of the wrong type. Secrets take
 * another path, the environment and then file_, and do not look at flags_. init() ties the loading
 * together. Problems found while reading are logged once each, through a set of reported notes
 * guarded by reportedMutex_.
 */
#include "engine/settings/Settings.h"

#include <cctype>
#include <climits>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/settings/JsonParse.h"
#include "engine/settings/SettingKeys.h"

namespace engine {
namespace {

std::optional<std::string> processEnv(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    // Building a std::string from a null pointer is undefined, so an unset variable must leave
    // here. A variable set to nothing comes back as an empty text instead.
    if (!value) return std::nullopt;
    return std::string(value);
}

// The whole text must be the number: "12px" stops at p and is refused, as are an empty text, a
// leading space or plus sign, and a value T cannot hold.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<long long> asInt64(const nlohmann::json& v) {
    if (v.is_number_integer()) return v.get<long long>();
    if (v.is_number_unsigned()) {
        auto u = v.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(LLONG_MAX)) return std::nullopt;
        return static_cast<long long>(u);
    }
    // Flags are stored as text, so "42" must count as 42. A JSON float such as 2.5 is not a whole
    // number and ends as nullopt.
    if (v.is_string()) return parseNumber<long long>(v.get_ref<const std::string&>());
    return std::nullopt;
}

// Case matters: "True" is not recognised, and getBool then warns and uses its fallback.
std::optional<bool> parseBool(std::string_view text) {
    if (text == "true" || text == "1" || text == "yes" || text == "on") return true;
    if (text == "false" || text == "0" || text == "no" || text == "off") return false;
    return std::nullopt;
}

}  // namespace

Settings::Settings() : Settings(processEnv) {}

Settings::Settings(EnvLookup env) : env_(std::move(env)) {}

SettingsResult Settings::init(int argc, const char* const* argv) {
    std::vector<std::string> args(argv, argv + argc);
    // The file's path may itself be a flag, so the flags are first read into a scratch object
    // whose environment is empty. GH_SETTINGS counts only when that gives no path.
    Settings flagsOnly([](const std::string&) { return std::nullopt; });
    flagsOnly.applyArgs(args);
    std::string path = flagsOnly.getString("settings");
    if (path.empty()) path = env_("GH_SETTINGS").value_or("");
    SettingsResult result;
    if (!path.empty()) result = loadFile(path);
    // Runs even when the file failed to load, so the flags still hold. Flags beat the file because
    // find() looks in flags_ first, not because they are applied last.
    applyArgs(args);
    return result;
}

SettingsResult Settings::loadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {"settings file '" + path + "' cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    return loadText(text.str(), path);
}

SettingsResult Settings::loadText(std::string_view text, std::string_view sourceName) {
    auto parsed = parseJson(text);
    std::string name(sourceName);
    if (!parsed.ok) return {"settings file '" + name + "' does not parse: " + parsed.error.describe()};
    if (!parsed.value.is_object()) return {"settings file '" + name + "' must hold a JSON object of settings"};
    // Merges key by key: a second file replaces the keys it names and leaves the others. A text
    // that fails either check above has changed nothing in file_.
    for (auto& [key, value] : parsed.value.items()) file_[key] = value;
    fileName_ = name;
    return {};
}

void Settings::applyArgs(int argc, const char* const* argv) {
    applyArgs(std::vector<std::string>(argv, argv + argc));
}

void Settings::applyArgs(const std::vector<std::string>& args) {
    // Starts at 1 because args[0] is the program's name. A repeated flag keeps its last value.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) continue;
        std::string body = arg.substr(2);
        auto eq = body.find('=');
        if (eq != std::string::npos) {
            // Splits at the first '=', so "--name=a=b" stores "a=b" under name.
            flags_[body.substr(0, eq)] = body.substr(eq + 1);
        } else if (i + 1 < args.size() && args[i + 1].compare(0, 2, "--") != 0) {
            // Only a leading "--" marks the next word as a flag, so a value such as -5 is taken.
            // The increment keeps the loop from reading that word again.
            flags_[body] = args[++i];
        } else {
            flags_[body] = "true";
        }
    }
}

// Shares flags_ with the command line, so it overrides the file and replaces a flag of the same
// name.
void Settings::set(const std::string& key, nlohmann::json value) { flags_[key] = std::move(value); }

std::vector<std::string> Settings::fileKeys() const {
    std::vector<std::string> keys;
    for (auto& [key, value] : file_.items()) keys.push_back(key);
    return keys;
}

void Settings::checkRead(const std::string& key, bool asSecret) const {
    if (!checkReads_) return;
    const SettingKey* known = findSettingKey(key);
    const bool secret = known && known->source == SettingSource::NeverAFlag;
    // A listed key read in the matching way passes: secrets through getSecret, the rest through
    // find().
    if (known && secret == asSecret) return;
    {
        std::lock_guard lock(reportedMutex_);
        // The prefix keeps this note apart from the "type:" and "feature:" notes in the same set.
        // The lock ends before anything is logged.
        if (!reported_.insert("unchecked:" + key).second) return;
        uncheckedReads_.push_back(key);
    }
    if (!known)
        Log::error("settings: the program reads '" + key + "', which is not in the list of settings (SettingKeys.cpp)");
    else if (secret)
        Log::error("settings: the secret '" + key + "' is read as a plain setting; read it with getSecret");
    else
        Log::error("settings: '" + key + "' is read as a secret but listed as a plain setting (SettingKeys.cpp)");
}

std::vector<std::string> Settings::uncheckedReads() const {
    std::lock_guard lock(reportedMutex_);
    return uncheckedReads_;
}

// The pointer leads into flags_ or file_, so it must not be kept across a change to either. A
// stored null is found as well, and a null in flags_ hides the file's value.
const nlohmann::json* Settings::find(const std::string& key) const {
    checkRead(key, false);
    if (auto it = flags_.find(key); it != flags_.end()) return &*it;
    if (auto it = file_.find(key); it != file_.end()) return &*it;
    return nullptr;
}

// True for a key stored as null, although the typed getters treat that as unset.
bool Settings::has(const std::string& key) const { return find(key) != nullptr; }

void Settings::warnOnce(const std::string& key, std::string_view expected) const {
    {
        std::lock_guard lock(reportedMutex_);
        // The note is per key, not per type: a key that getInt has reported stays quiet when
        // getBool refuses it too.
        if (!reported_.insert("type:" + key).second) return;
    }
    Log::warning("setting '" + key + "' is not " + std::string(expected) + "; using the default");
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    const auto* v = find(key);
    if (!v || v->is_null()) return fallback;
    if (v->is_string()) return v->get<std::string>();
    // Numbers and booleans become their JSON text, so 8080 reads as "8080"; an object or array
    // gets the warning.
    if (v->is_number() || v->is_boolean()) return v->dump();
    warnOnce(key, "a text");
    return fallback;
}

long long Settings::getInt64(const std::string& key, long long fallback) const {
    const auto* v = find(key);
    if (!v || v->is_null()) return fallback;
    if (auto n = asInt64(*v)) return *n;
    warnOnce(key, "a whole number");
    return fallback;
}

int Settings::getInt(const std::string& key, int fallback) const {
    const auto* v = find(key);
    if (!v || v->is_null()) return fallback;
    auto n = asInt64(*v);
    // Checked before narrowing: 3000000000 fits getInt64 but not an int, so it warns and gives the
    // fallback.
    if (n && *n >= INT_MIN && *n <= INT_MAX) return static_cast<int>(*n);
    warnOnce(key, "a whole number in range");
    return fallback;
}

float Settings::getFloat(const std::string& key, float fallback) const {
    const auto* v = find(key);
    if (!v || v->is_null()) return fallback;
    // Only finite numbers a float holds: "inf", "nan" and 1e39 are no setting's value.
    auto usable = [](double d) { return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max(); };
    if (v->is_number() && usable(v->get<double>())) return static_cast<float>(v->get<double>());
    if (v->is_string()) {
        // std::from_chars for float is not in every standard library we build with.
        const std::string& text = v->get_ref<const std::string&>();
        char* end = nullptr;
        double d = std::strtod(text.c_str(), &end);
        // strtod stops at the first character it cannot use, so the end must be reached: "1.5x" is
        // refused. The empty test is needed because "" reads as 0 with its end already reached.
        if (!text.empty() && end == text.c_str() + text.size() && usable(d)) return static_cast<float>(d);
    }
    warnOnce(key, "a finite number");
    return fallback;
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    const auto* v = find(key);
    if (!v || v->is_null()) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    // A JSON number 2 is true here, but the text "2" from a flag is not among parseBool's words
    // and gives the fallback.
    if (v->is_number_integer()) return v->get<long long>() != 0;
    if (v->is_string()) {
        if (auto b = parseBool(v->get_ref<const std::string&>())) return *b;
    }
    warnOnce(key, "true or false");
    return fallback;
}

// Returns a copy, and null for a missing key. A flag's value stays a JSON string even when its
// text looks like an object.
nlohmann::json Settings::getJson(const std::string& key) const {
    const auto* v = find(key);
    return v ? *v : nlohmann::json();
}

std::optional<std::string> Settings::getSecret(const std::string& name) const {
    checkRead(name, true);
    // An environment variable that is set but empty does not hide the file's value.
    if (auto fromEnv = env_(secretEnvName(name)); fromEnv && !fromEnv->empty()) return fromEnv;
    // Looks in file_ directly instead of calling find(), so a secret given as a flag is not used.
    if (auto it = file_.find(name); it != file_.end()) {
        std::string value;
        if (it->is_string()) value = it->get<std::string>();
        else if (it->is_number_integer() || it->is_number_unsigned()) value = it->dump();
        if (!value.empty()) return value;
    }
    return std::nullopt;
}

// Warns once per feature, not per secret: when one feature lacks two secrets, only the first one
// asked for is named.
std::optional<std::string> Settings::secretFor(const std::string& name, std::string_view feature) const {
    auto secret = getSecret(name);
    if (secret) return secret;
    bool first;
    {
        std::lock_guard lock(reportedMutex_);
        first = reported_.insert("feature:" + std::string(feature)).second;
    }
    if (first) {
        Log::warning(std::string(feature) + " is off: the secret '" + name + "' is not set (environment variable " +
                     secretEnvName(name) + " or the settings file)");
    }
    return std::nullopt;
}

std::string Settings::secretEnvName(std::string_view name) {
    std::string out = "GH_";
    for (std::size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        // An underscore goes before a capital that does not follow another capital: tapClientToken
        // becomes GH_TAP_CLIENT_TOKEN, while tapURLKey would become GH_TAP_URLKEY.
        if (std::isupper(c) && i > 0 && !std::isupper(static_cast<unsigned char>(name[i - 1]))) out += '_';
        out += static_cast<char>(std::toupper(c));
    }
    return out;
}

Settings& settings() {
    static Settings instance;
    // A static initialiser runs once, so read checking is switched on during the first call,
    // before any caller has the instance.
    static const bool checked = (instance.checkReads(true), true);
    (void)checked;
    return instance;
}

}  // namespace engine
