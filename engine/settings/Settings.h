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
// secrets read. assets/settings.example.json shows every key with a sample value:
//   platform            editor | android | ios: which platform the desktop plays (editor)
//   pubChannel, adsChannel, antiDictType, simulateLogin
//                       the root configuration, by member name (TapTap, CSJ, TapTap, false)
//   gameServerUrl       base of the server time and real-name requests
//   objectStoreUrl      base of the white-list file
//   statsUrl            the statistics endpoint (telemetry is POSTed to it)
//   giftServiceUrl      base of the gift-code service
//   crossPromotionUrl   the store page the adventure page opens
//   sdkServerUrl, noticeServerUrl   the publisher SDK's and notice board's servers
//   tapClientId, tapAdMediaId, tapAdSpaceId, pangleAndroidSlotId, pangleIosSlotId   ids
//   saveDir, storeBusyTimeoutMs     the save store (default: the user's data directory)
//   httpTimeoutSeconds, httpMaxReplyBytes   limits of every request (5 s, 8 MiB)
//   sdk*, pangle*       how the SDK stand-ins answer (see SdkAnswer, PublisherSdk, *AdSdk)
//   headless, frames    run without a window, for that many frames
// Secrets are never in the example, never on the command line: tapClientToken,
// tapAdMediaKey, realNameSignKey, realNameHeaderKey, read by getSecret from GH_TAP_CLIENT_TOKEN,
// GH_TAP_AD_MEDIA_KEY, GH_REAL_NAME_SIGN_KEY, GH_REAL_NAME_HEADER_KEY (or the settings file).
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
    // another flag) that reads as true. argv[0] is skipped; other words are ignored.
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

    // "tapClientToken" -> "GH_TAP_CLIENT_TOKEN".
    static std::string secretEnvName(std::string_view name);

private:
    const nlohmann::json* find(const std::string& key) const;
    void warnOnce(const std::string& key, std::string_view expected) const;

    EnvLookup env_;
    nlohmann::json file_ = nlohmann::json::object();
    nlohmann::json flags_ = nlohmann::json::object();
    mutable std::mutex reportedMutex_;
    mutable std::set<std::string> reported_;
};

// The process-wide settings the engine and the game read.
Settings& settings();

}  // namespace engine
