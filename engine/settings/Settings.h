#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The outcome of loading settings: empty error means it worked.
struct [[nodiscard]] SettingsResult {
    std::string error;
    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

// The program's settings, in three layers: a JSON settings file (a flat object of key to
// value), then command-line flags, which override it, then the environment, which only
// secrets read. Every key the program reads is listed once, with where it may come from, in
// SettingKeys.cpp; assets/settings.example.json shows the file's keys with sample values.
// Secrets are never in the example, never on the command line: tapClientToken,
// tapAdMediaKey, realNameSignKey, realNameHeaderKey, read by getSecret from GH_TAP_CLIENT_TOKEN,
// GH_TAP_AD_MEDIA_KEY, GH_REAL_NAME_SIGN_KEY, GH_REAL_NAME_HEADER_KEY (or the settings file).
//
// This class takes any key, so tests and tools may set their own; the program's start-up
// checks its command line and file against the list (commandLineProblems, settingsFileProblems),
// and the process-wide settings() checks every read against it.
//
// Configure it on the main thread before anything reads it (init or loadFile, then applyArgs);
// afterwards reading is safe from any thread.
class Settings {
public:
    // Looks an environment variable up; the default reads the process environment.
    using EnvLookup = std::function<std::optional<std::string>(const std::string& name)>;

    Settings();
    explicit Settings(EnvLookup env);

    // The usual start-up: the file named by --settings (or the environment variable
    // GH_SETTINGS) when there is one, then every flag. A file that was asked for but cannot be
    // read or parsed is an error naming the file (and the line); the flags still apply.
    SettingsResult init(int argc, const char* const* argv);

    // Reads a settings file. On an error nothing of the file is kept.
    SettingsResult loadFile(const std::string& path);
    // The same for a text; sourceName names it in error messages.
    SettingsResult loadText(std::string_view text, std::string_view sourceName);

    // Flags: "--key value", "--key=value", and a bare "--flag" (followed by nothing or by
    // another flag) that reads as true. argv[0] is skipped; other words are ignored here
    // (the start-up reports them: commandLineProblems).
    void applyArgs(int argc, const char* const* argv);
    void applyArgs(const std::vector<std::string>& args);

    // Sets one value as a flag would (tests, tools).
    void set(const std::string& key, nlohmann::json value);

    bool has(const std::string& key) const;

    // Typed reads. A value that is present but of the wrong kind gives the default and one
    // warning per key. Flags arrive as text, so numbers and flags also parse from text.
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    int getInt(const std::string& key, int fallback = 0) const;
    long long getInt64(const std::string& key, long long fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    // A JSON value of the file as it stands (lists and objects), or null.
    nlohmann::json getJson(const std::string& key) const;

    // A secret: the environment variable secretEnvName(name) first, then the settings file
    // (never a flag: command lines are visible to every user of the machine). Empty counts
    // as missing. Never log what this returns.
    std::optional<std::string> getSecret(const std::string& name) const;

    // For a feature that cannot work without a secret: returns it, or, when it is missing,
    // writes one log line that the feature is off (once per feature) and returns nothing.
    std::optional<std::string> secretFor(const std::string& name, std::string_view feature) const;

    // The keys of the settings file as loaded (in name order), and the file's name (empty
    // when no file was loaded).
    std::vector<std::string> fileKeys() const;
    const std::string& fileName() const { return fileName_; }

    // When on, reading a key that is not in settingKeys(), or a secret other than through
    // getSecret, logs one error per key and is remembered in uncheckedReads(). The
    // process-wide settings() has it on; an instance made by a test has it off.
    void checkReads(bool on) { checkReads_ = on; }
    std::vector<std::string> uncheckedReads() const;

    // "tapClientToken" -> "GH_TAP_CLIENT_TOKEN".
    static std::string secretEnvName(std::string_view name);

private:
    const nlohmann::json* find(const std::string& key) const;
    void warnOnce(const std::string& key, std::string_view expected) const;
    void checkRead(const std::string& key, bool asSecret) const;

    EnvLookup env_;
    nlohmann::json file_ = nlohmann::json::object();
    nlohmann::json flags_ = nlohmann::json::object();
    std::string fileName_;
    bool checkReads_ = false;
    mutable std::mutex reportedMutex_;
    mutable std::set<std::string> reported_;
    mutable std::vector<std::string> uncheckedReads_;
};

// The process-wide settings the engine and the game read.
Settings& settings();

}  // namespace engine
