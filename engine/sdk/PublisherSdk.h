#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sdk/SdkAnswer.h"
#include "engine/sdk/SdkRunner.h"

namespace engine {

class Settings;

struct SdkError {
    int code = 0;
    std::string message;
};

// A publisher account as the SDK hands it over: an object id, attributes (the short id under
// "shortId") and authorisation data per provider ("taptap": {"openid", "name", "avatar"}).
struct PublisherUser {
    std::string objectId;
    nlohmann::json attributes = nlohmann::json::object();
    nlohmann::json authData = nlohmann::json::object();

    // For log lines: the object id only, never names or avatars.
    std::string describe() const { return "user " + objectId; }
};

struct PublisherBootstrapConfig {
    std::string clientId;
    std::string clientToken;  // a secret
    std::string serverUrl;
    std::string region = "CN";
    struct NoticeBoard {
        std::vector<std::pair<std::string, std::string>> dimensions;
        std::string templateName;
        std::string serverUrl;
    } noticeBoard;
};

struct AntiAddictionConfig {
    std::string gameId;
    bool useTapLogin = false;
    bool showSwitchAccount = false;
};

struct NoticeBadgeDetails {
    bool showRedDot = false;
};

// Stand-in for the publisher SDK on a desktop: bootstrap, account login with a current user,
// the anti-addiction kit and the notice board. Each call answers as its SdkAnswer says (inside
// the call, later on the main thread, or from a worker thread, as a device SDK may), so a
// callback can run on any thread: the receiver must hand work over to the main thread itself.
//
// Answers, set from settings by configure() or directly by tests:
//   login        (sdkLogin)          ok: the stand-in account; cancel: error 80002; fail: error.
//                                    currentUser answers with the same timing.
//   antiAddiction(sdkAntiAddiction)  the kit's callback after Startup: ok -> 500, cancel -> 9002
//                                    (player left the kit), fail[:code] -> that code (default 1)
//   noticeBadge  (sdkNoticeBadge)    ok: details with showRedDot = hasNews; fail: error
//   noticePanel  (sdkNoticePanel)    ok: opened; the panel stays open until closeNoticePanel()
// Calls made before bootstrap() with a client id and token fail with kNotReady.
class PublisherSdk {
public:
    static constexpr int kAntiAddictionPass = 500;
    static constexpr int kAntiAddictionLeft = 9002;
    static constexpr int kLoginCancelled = 80002;
    static constexpr int kNotReady = -1;

    using KitCallback = std::function<void(int code, const std::string& message)>;
    using UserCallback = std::function<void(std::optional<PublisherUser> user)>;
    using LoginCallback = std::function<void(std::optional<PublisherUser> user, std::optional<SdkError> error)>;
    using BadgeCallback = std::function<void(std::optional<NoticeBadgeDetails> details, std::optional<SdkError> error)>;
    using PanelCallback = std::function<void(bool opened, std::optional<SdkError> error)>;

    explicit PublisherSdk(SdkScheduler* scheduler = nullptr);
    ~PublisherSdk();

    // Answers and the stand-in account from settings (keys in assets/settings.example.json).
    void configure(const Settings& settings);

    SdkAnswer login = SdkAnswer::now();
    SdkAnswer antiAddiction = SdkAnswer::now();
    SdkAnswer noticeBadge = SdkAnswer::now();
    SdkAnswer noticePanel = SdkAnswer::now();
    PublisherUser account;       // who logs in
    bool hasNews = false;        // what the badge query reports
    void setLoggedIn(bool loggedIn);  // an account already logged in on this "device"

    void bootstrap(const PublisherBootstrapConfig& config);
    bool bootstrapped() const;
    PublisherBootstrapConfig lastBootstrap() const;

    // The kit keeps one callback; a second init replaces it.
    void antiAddictionInit(const AntiAddictionConfig& config, KitCallback callback);
    void antiAddictionStartup(const std::string& userId, bool isPublisherAccount);
    AntiAddictionConfig lastAntiAddictionConfig() const;

    void currentUser(UserCallback done);
    void loginWithTapTap(LoginCallback done);

    void queryBadgeDetails(BadgeCallback done);
    void openNoticePanel(PanelCallback opened, std::function<void()> closed);
    bool noticePanelOpen() const;
    // The player closes the panel: runs its closed callback on the calling thread.
    void closeNoticePanel();

    // Tests: waits for worker-thread answers to finish.
    void joinWorkers() { runner_.joinWorkers(); }
    void setScheduler(SdkScheduler* scheduler) { runner_.setScheduler(scheduler); }

private:
    mutable std::mutex mutex_;  // guards the state below, which worker answers also touch
    bool bootstrapped_ = false;
    PublisherBootstrapConfig bootstrap_;
    AntiAddictionConfig kitConfig_;
    KitCallback kitCallback_;
    bool kitReady_ = false;
    std::optional<PublisherUser> current_;
    bool panelOpen_ = false;
    std::function<void()> panelClosed_;
    SdkRunner runner_;
};

}  // namespace engine
