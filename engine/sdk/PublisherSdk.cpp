/*
 * Simulates account login, the anti-addiction kit and the notice board with configurable answers.
 * Most calls work out their result on the calling thread, then give the runner a closure that
 * stores new state and tells the receiver. bootstrap() has to come before the account and notice
 * calls, and antiAddictionInit() before antiAddictionStartup(). The mutex guards the logged-in
 * user, the kit and the panel, but not the public answer fields, the account or hasNews. Callbacks
 * run with the mutex released, so they may call back into this class.
 */
#include "engine/sdk/PublisherSdk.h"

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"

namespace engine {
namespace {

// Code 0 stands for no code: "fail:7" gives 7, while "fail" gives the fallback.
int failureCode(const SdkAnswer& answer, int fallback) { return answer.code != 0 ? answer.code : fallback; }

}  // namespace

PublisherSdk::PublisherSdk(SdkScheduler* scheduler) : runner_(scheduler) {}

// Pending closures capture this and lock mutex_, so the runner is stopped before the members are
// destroyed.
PublisherSdk::~PublisherSdk() { runner_.stop(); }

void PublisherSdk::configure(const Settings& s) {
    // Each answer passes itself as the fallback, so a missing or malformed setting keeps the
    // present value. The account fields below go back to fixed defaults instead.
    login = SdkAnswer::fromSettings(s, "sdkLogin", login);
    antiAddiction = SdkAnswer::fromSettings(s, "sdkAntiAddiction", antiAddiction);
    noticeBadge = SdkAnswer::fromSettings(s, "sdkNoticeBadge", noticeBadge);
    noticePanel = SdkAnswer::fromSettings(s, "sdkNoticePanel", noticePanel);
    hasNews = s.getBool("sdkNoticeHasNews", hasNews);
    account.objectId = s.getString("sdkUserObjectId", "desktop-object-1");
    account.attributes["shortId"] = s.getString("sdkUserShortId", "100001");
    account.authData["taptap"] = {
        {"openid", s.getString("sdkUserOpenId", "desktop-openid-1")},
        {"name", s.getString("sdkUserName", "")},
        {"avatar", s.getString("sdkUserAvatar", "")},
    };
    // Must come last: it copies the account filled in above.
    setLoggedIn(s.getBool("sdkLoggedIn", false));
}

void PublisherSdk::setLoggedIn(bool loggedIn) {
    std::lock_guard lock(mutex_);
    // A copy, so later changes to account do not reach the current user until the next login or
    // setLoggedIn(true).
    current_ = loggedIn ? std::optional<PublisherUser>(account) : std::nullopt;
}

void PublisherSdk::bootstrap(const PublisherBootstrapConfig& config) {
    std::lock_guard lock(mutex_);
    bootstrap_ = config;
    // Recomputed on each call, so a later bootstrap with an empty id or token makes the SDK
    // unready again.
    bootstrapped_ = !config.clientId.empty() && !config.clientToken.empty();
    if (!bootstrapped_) Log::error("publisher SDK: bootstrap without a client id or client token; account calls will fail");
}

bool PublisherSdk::bootstrapped() const {
    std::lock_guard lock(mutex_);
    return bootstrapped_;
}

PublisherBootstrapConfig PublisherSdk::lastBootstrap() const {
    std::lock_guard lock(mutex_);
    return bootstrap_;
}

void PublisherSdk::antiAddictionInit(const AntiAddictionConfig& config, KitCallback callback) {
    std::lock_guard lock(mutex_);
    kitConfig_ = config;
    kitCallback_ = std::move(callback);
    kitReady_ = !config.gameId.empty();
}

AntiAddictionConfig PublisherSdk::lastAntiAddictionConfig() const {
    std::lock_guard lock(mutex_);
    return kitConfig_;
}

void PublisherSdk::antiAddictionStartup(const std::string& userId, bool isPublisherAccount) {
    KitCallback callback;
    {
        std::lock_guard lock(mutex_);
        if (!kitReady_ || !kitCallback_) {
            Log::warning("anti-addiction kit: Startup before Init with a game id; nothing happens");
            return;
        }
        // Copied under the lock and called after it is released. A later antiAddictionInit() does
        // not change who receives this answer.
        callback = kitCallback_;
    }
    int code = kAntiAddictionPass;
    std::string message = "passed";
    switch (antiAddiction.outcome) {
        case SdkAnswer::Outcome::Ok:
        // Unverified has no meaning of its own for the kit and passes like Ok, with code 500.
        case SdkAnswer::Outcome::Unverified: break;
        case SdkAnswer::Outcome::Cancel:
            code = kAntiAddictionLeft;
            message = "player left the kit";
            break;
        case SdkAnswer::Outcome::Fail:
            code = failureCode(antiAddiction, 1);
            message = "kept out by the kit";
            break;
    }
    runner_.run(antiAddiction, [callback, code, message] { callback(code, message); });
}

void PublisherSdk::currentUser(UserCallback done) {
    std::optional<PublisherUser> user;
    {
        std::lock_guard lock(mutex_);
        // Before bootstrap the receiver gets no user, and no error either. The value is fixed
        // here, so a login finishing during the delay is not seen.
        if (bootstrapped_) user = current_;
    }
    // Asking for the current user never fails; it only takes as long as a login answer.
    SdkAnswer timing = login;
    // With login set to "later:2 fail", the user still arrives, after 2 seconds.
    timing.outcome = SdkAnswer::Outcome::Ok;
    runner_.run(timing, [done = std::move(done), user] {
        if (done) done(user);
    });
}

void PublisherSdk::loginWithTapTap(LoginCallback done) {
    std::optional<PublisherUser> user;
    std::optional<SdkError> error;
    if (!bootstrapped()) {
        error = SdkError{kNotReady, "SDK not initialised"};
    } else if (login.outcome == SdkAnswer::Outcome::Cancel) {
        error = SdkError{kLoginCancelled, "login cancelled"};
    } else if (login.outcome == SdkAnswer::Outcome::Fail) {
        error = SdkError{failureCode(login, 1), "login failed"};
    } else {
        user = account;
    }
    runner_.run(login, [this, done = std::move(done), user, error] {
        // The user is stored before done runs, so a currentUser() call made from done finds it.
        // The inner scope frees the non-recursive mutex first; holding it would deadlock such a
        // call.
        if (user) {
            std::lock_guard lock(mutex_);
            current_ = user;
        }
        if (done) done(user, error);
    });
}

void PublisherSdk::queryBadgeDetails(BadgeCallback done) {
    std::optional<NoticeBadgeDetails> details;
    std::optional<SdkError> error;
    if (!bootstrapped()) error = SdkError{kNotReady, "SDK not initialised"};
    else if (noticeBadge.outcome == SdkAnswer::Outcome::Ok) details = NoticeBadgeDetails{hasNews};
    else error = SdkError{failureCode(noticeBadge, 1), "notice board unavailable"};
    runner_.run(noticeBadge, [done = std::move(done), details, error] {
        if (done) done(details, error);
    });
}

void PublisherSdk::openNoticePanel(PanelCallback opened, std::function<void()> closed) {
    std::optional<SdkError> error;
    if (!bootstrapped()) error = SdkError{kNotReady, "SDK not initialised"};
    else if (noticePanel.outcome != SdkAnswer::Outcome::Ok) error = SdkError{failureCode(noticePanel, 1), "notice board unavailable"};
    runner_.run(noticePanel, [this, opened = std::move(opened), closed = std::move(closed), error] {
        // The panel is marked open before opened runs, so that callback may already close it.
        // After an error the panel state stays untouched and closed is dropped.
        if (!error) {
            std::lock_guard lock(mutex_);
            panelOpen_ = true;
            panelClosed_ = closed;
        }
        if (opened) opened(!error, error);
    });
}

bool PublisherSdk::noticePanelOpen() const {
    std::lock_guard lock(mutex_);
    return panelOpen_;
}

void PublisherSdk::closeNoticePanel() {
    std::function<void()> closed;
    {
        std::lock_guard lock(mutex_);
        if (!panelOpen_) return;
        panelOpen_ = false;
        // Taken out under the lock, so that of two competing closes only one runs the callback.
        // The explicit reset is needed because a moved-from std::function has an unspecified
        // value.
        closed = std::move(panelClosed_);
        panelClosed_ = nullptr;
    }
    if (closed) closed();
}

}  // namespace engine
