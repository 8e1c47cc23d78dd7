#include "engine/settings/SettingKeys.h"

#include <algorithm>
#include <cctype>

#include "engine/settings/Settings.h"

namespace engine {
namespace {

constexpr SettingSource kSecret = SettingSource::NeverAFlag;
constexpr SettingSource kCommandLine = SettingSource::CommandLineOnly;

// assets/settings.example.json shows the file's keys with sample values.
const std::vector<SettingKey> kSettingKeys = {
    // The desktop runner (DesktopOptions) and the start-up.
    {"help", kCommandLine, false},
    {"headless", kCommandLine, false},
    {"window", kCommandLine, false},
    {"frames", kCommandLine},
    {"screenshot", kCommandLine},
    {"settings", kCommandLine},  // the settings file itself (or GH_SETTINGS)
    {"font"},                    // PATH[:INDEX], the font file for every text
    // editor | android | ios: which platform the desktop plays (editor)
    {"platform"},
    // The root configuration, by member name (TapTap, CSJ, TapTap, false), and the developer panel.
    {"pubChannel"},
    {"adsChannel"},
    {"antiDictType"},
    {"simulateLogin"},
    {"debugPanel"},
    // Servers: the server time and real-name requests, the white-list file, telemetry, gift
    // codes, the adventure page's store page, the publisher SDK and its notice board.
    {"gameServerUrl"},
    {"objectStoreUrl"},
    {"statsUrl"},
    {"giftServiceUrl"},
    {"crossPromotionUrl"},
    {"sdkServerUrl"},
    {"noticeServerUrl"},
    // Ids.
    {"tapClientId"},
    {"tapAdMediaId"},
    {"tapAdSpaceId"},
    {"pangleAndroidSlotId"},
    {"pangleIosSlotId"},
    // The save store (default: the user's data directory) and the limits of every request.
    {"saveDir"},
    {"storeBusyTimeoutMs"},
    {"httpTimeoutSeconds"},
    {"httpMaxReplyBytes"},
    // How the publisher SDK stand-in answers (PublisherSdk::configure) and who is logged in.
    {"sdkLogin"},
    {"sdkLoggedIn"},
    {"sdkAntiAddiction"},
    {"sdkNoticeBadge"},
    {"sdkNoticeHasNews"},
    {"sdkNoticePanel"},
    {"sdkUserObjectId"},
    {"sdkUserShortId"},
    {"sdkUserOpenId"},
    {"sdkUserName"},
    {"sdkUserAvatar"},
    // The ad stand-ins read <prefix>Init, Load and Show (AdSdkStandIn::configure): the
    // publisher's ads with the prefix sdkAd, the second network's with pangle.
    {"sdkAdInit"},
    {"sdkAdLoad"},
    {"sdkAdShow"},
    {"pangleInit"},
    {"pangleLoad"},
    {"pangleShow"},
    // Secrets, read by getSecret from the environment (Settings::secretEnvName) or the file.
    {"tapClientToken", kSecret},
    {"tapAdMediaKey", kSecret},
    {"realNameSignKey", kSecret},
    {"realNameHeaderKey", kSecret},
};

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Edits between two words, case ignored; a swap of neighbours counts as one.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && lower(a[i - 1]) == lower(b[j - 2]) && lower(a[i - 2]) == lower(b[j - 1]))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

// ", did you mean --saveDir?" for a flag; a secret's hint names where it comes from instead.
std::string flagHint(std::string_view typed) {
    auto close = closeSettingKey(typed);
    if (!close) return "";
    const SettingKey* key = findSettingKey(*close);
    if (key->source == SettingSource::NeverAFlag)
        return "; did you mean " + std::string(*close) + "? It is a secret: set the environment variable " +
               Settings::secretEnvName(*close) + " instead";
    return "; did you mean --" + std::string(*close) + "?";
}

}  // namespace

const std::vector<SettingKey>& settingKeys() { return kSettingKeys; }

const SettingKey* findSettingKey(std::string_view name) {
    for (const SettingKey& key : kSettingKeys)
        if (key.name == name) return &key;
    return nullptr;
}

std::optional<std::string_view> closeSettingKey(std::string_view typed) {
    if (typed.empty()) return std::nullopt;
    std::optional<std::string_view> best;
    std::size_t bestDistance = 3;
    bool tied = false;
    for (const SettingKey& key : kSettingKeys) {
        const std::size_t d = editDistance(typed, key.name);
        if (d == 0) return key.name;  // the same letters in another case
        // Two edits to a word of three letters could reach almost anything.
        if (2 * d > typed.size()) continue;
        if (d < bestDistance) {
            best = key.name;
            bestDistance = d;
            tied = false;
        } else if (d == bestDistance) {
            tied = true;
        }
    }
    if (tied) return std::nullopt;
    return best;
}

std::vector<std::string> commandLineProblems(const std::vector<std::string>& args) {
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word == "-h") continue;
        if (word.size() < 3 || !word.starts_with("--")) {
            std::string name = word;
            name.erase(0, std::min(name.find_first_not_of('-'), name.size()));
            std::string hint = name.empty() ? "" : flagHint(name);
            problems.push_back("'" + word + "' is not a flag (flags begin with --)" + hint);
            continue;
        }
        const std::string body = word.substr(2);
        const auto eq = body.find('=');
        const std::string name = body.substr(0, eq);
        const SettingKey* key = findSettingKey(name);
        // The next word is this flag's value, as Settings::applyArgs reads it; a switch takes none.
        const bool takesNext = eq == std::string::npos && (!key || key->takesValue) && i + 1 < args.size() &&
                               !args[i + 1].starts_with("--");
        if (takesNext) ++i;
        if (!key) {
            problems.push_back("unknown flag --" + name + flagHint(name));
        } else if (key->source == SettingSource::NeverAFlag) {
            problems.push_back("--" + name +
                               " is a secret and is never read from the command line (every user of the machine "
                               "can see it): set the environment variable " +
                               Settings::secretEnvName(name) + " or put it in the settings file");
        }
    }
    return problems;
}

std::vector<std::string> settingsFileProblems(const std::vector<std::string>& keys, std::string_view fileName) {
    std::vector<std::string> problems;
    const std::string file = "settings file '" + std::string(fileName) + "': ";
    for (const std::string& name : keys) {
        const SettingKey* key = findSettingKey(name);
        if (!key) {
            auto close = closeSettingKey(name);
            problems.push_back(file + "no setting is called '" + name + "'; it is ignored" +
                               (close ? "; did you mean " + std::string(*close) + "?" : ""));
        } else if (key->source == SettingSource::CommandLineOnly) {
            problems.push_back(file + "'" + name + "' is read only from the command line (--" + name +
                               "); it is ignored here");
        }
    }
    return problems;
}

}  // namespace engine
