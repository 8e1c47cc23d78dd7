/*
 * Follows the login from the loading scene to the loginFinish event for different platforms,
 * channels and anti-addiction kinds. The configuration given to a PlatformShell picks the path;
 * the SDK's scripted answers or the HTTP servers then decide how it ends. Results are read from
 * the number of loginFinish events, from the account and the record, and from what the player
 * sees: mask, login button, real-name layer and tip. Answers may take many frames, so most checks
 * follow runUntil(), steps() or settle(). The account test at the end needs no shell and fills an
 * account straight from a publisher user.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/crypto/ClientInfoHeader.h"
#include "engine/ui/InputField.h"
#include "platform/LogMgr.h"
#include "platform/NetMgr.h"
#include "platform/PlatMgr.h"
#include "platform/PlatformShell.h"
#include "start/LoadScene.h"
#include "support/LoopbackServer.h"

using engine::LogKind;
using engine::SdkAnswer;
using namespace platformtest;

namespace {

// Matches a whole entry, not a part of one. An entry left by an earlier step of the same test
// counts too, as the log is searched from its start.
bool loggedLine(const std::string& line) {
    auto lines = logged(LogKind::Log);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Records the thread every loginFinish arrives on.
struct FinishThreads {
    explicit FinishThreads() {
        // Needs the event manager, so the object is made after the shell. The callback holds this
        // object's address, which is also the key for its removal, so the object must stay where
        // it is while registered.
        Game::evnetMgr->addListener(EEvent::loginFinish, this, [this](const BaseDataPtr&) { ids.push_back(std::this_thread::get_id()); });
    }
    ~FinishThreads() {
        if (Game::evnetMgr) Game::evnetMgr->removeListener(EEvent::loginFinish, this);
    }
    // True for an empty list as well, so the caller must also check that an event arrived. Call it
    // from the main thread, since the ids are compared with the calling thread.
    bool allOnMainThread() const {
        for (auto id : ids)
            if (id != std::this_thread::get_id()) return false;
        return true;
    }
    std::vector<std::thread::id> ids;
};

bool realNameLayerOpen() { return Game::uiMgr->checkActiveLayer(TLayer::RealNameLayer); }

}  // namespace

TEST(LoginTest, EveryDevicePathEndsInOneLoginFinishOnTheMainThread) {
    struct Case {
        const char* name;
        engine::Platform platform;
        EPubChannel channel;
        EAntiAddictType kind;
    };
    // The two TapTap rows differ in kind and still both take the publisher login. On the other
    // channels the kind decides: TapTap runs the kit alone, Inner runs the real-name check.
    for (const Case& c : {Case{"publisher login, Android", engine::Platform::Android, EPubChannel::TapTap, EAntiAddictType::Inner},
                          Case{"publisher login, iPhone", engine::Platform::Ios, EPubChannel::TapTap, EAntiAddictType::TapTap},
                          Case{"kit alone", engine::Platform::Android, EPubChannel::JiuYou, EAntiAddictType::TapTap},
                          Case{"kit alone, iPhone", engine::Platform::Ios, EPubChannel::APPLE, EAntiAddictType::TapTap},
                          Case{"real-name check", engine::Platform::Android, EPubChannel::HaoYou, EAntiAddictType::Inner},
                          Case{"real-name check, iPhone", engine::Platform::Ios, EPubChannel::Wechat, EAntiAddictType::Inner}}) {
        SCOPED_TRACE(c.name);
        auto servers = serverConfig();
        engine::DeviceInfo device = engine::DeviceInfo::ofThisMachine();
        // Without this entry the two real-name rows would stop at the real-name layer and no
        // loginFinish would come.
        servers.adultDevices = {device.id};  // verified earlier on this device
        PlatformShell shell({.platform = c.platform, .pubChannel = c.channel, .antiDictType = c.kind}, servers);
        FinishThreads finished;
        // The SDK answers from threads of its own, as a device's may.
        shell.sdk().publisherSdk().login = SdkAnswer::worker(0.01);
        // Both answers are set before untilLoaded(), because off the TapTap channel the login
        // starts by itself, without a tap.
        shell.sdk().publisherSdk().antiAddiction = SdkAnswer::worker(0.01);
        shell.untilLoaded();
        if (c.channel == EPubChannel::TapTap) {
            EXPECT_EQ(shell.loginFinished(), 0) << "no login before the tap";
            auto tapped = shell.driver().click("Root/LoadScene/LoginBtn");
            ASSERT_TRUE(tapped) << tapped.error;
            EXPECT_TRUE(shell.maskShown());
        }
        ASSERT_TRUE(shell.runUntil([&] { return shell.loginFinished() > 0; }));
        // The wait ends at the first loginFinish. Ten more frames give a second one time to arrive
        // before the count is held to exactly 1.
        shell.driver().steps(10);
        EXPECT_EQ(shell.loginFinished(), 1);
        EXPECT_TRUE(finished.allOnMainThread());
        EXPECT_FALSE(shell.maskShown());
        EXPECT_FALSE(realNameLayerOpen());
        if (c.channel == EPubChannel::TapTap) {
            // The account the login filled is the one telemetry reports.
            EXPECT_EQ(shell.account().OpenID, "desktop-openid-1");
            EXPECT_EQ(shell.account().ShortID, "100001");
            EXPECT_EQ(shell.account().ObjectID, "desktop-object-1");
            EXPECT_EQ(LogMgr::accountOpenId(), "desktop-openid-1");
            EXPECT_TRUE(shell.sdk().publisherSdk().lastAntiAddictionConfig().useTapLogin);
        } else {
            // Off the publisher's channel the install's player is the device.
            EXPECT_EQ(shell.record().localUserID, device.id);
            EXPECT_TRUE(shell.account().OpenID.empty());
            EXPECT_FALSE(shell.sdk().publisherSdk().lastAntiAddictionConfig().useTapLogin);
        }
        // The message is built only when the check fails, and then the list has at least one entry
        // for front().
        EXPECT_EQ(engine::Log::count(LogKind::Error), 0u) << logged(LogKind::Error).front();
    }
}

TEST(LoginTest, ACancelledOrRefusedPublisherLoginSendsNothingAndTheButtonTriesAgain) {
    PlatformShell shell({.pubChannel = EPubChannel::TapTap});
    auto& sdk = shell.sdk().publisherSdk();
    shell.untilLoaded();

    // An answer that comes later leaves frames in which the mask is up and a second tap can be
    // tried.
    sdk.login = SdkAnswer::later(0.2, SdkAnswer::Outcome::Cancel);
    ASSERT_TRUE(shell.driver().click("Root/LoadScene/LoginBtn"));
    EXPECT_TRUE(shell.maskShown());
    EXPECT_FALSE(shell.driver().click("Root/LoadScene/LoginBtn")) << "the mask holds the button while the login runs";
    // These frames have to outlast the 0.2 seconds the cancelled answer takes.
    shell.driver().steps(30);
    EXPECT_FALSE(shell.maskShown());
    EXPECT_TRUE(loggedLine("登录取消"));
    EXPECT_EQ(shell.loginFinished(), 0);
    EXPECT_TRUE(shell.account().OpenID.empty());

    // The kit keeps the player out: the mask goes, the outcome is logged, no login is sent.
    sdk.login = SdkAnswer::now();
    sdk.antiAddiction = SdkAnswer::failing(1030);
    ASSERT_TRUE(shell.driver().click("Root/LoadScene/LoginBtn"));
    // Both SDK answers come within the tap here, so the mask and the log can be checked without
    // running a frame.
    EXPECT_FALSE(shell.maskShown());
    EXPECT_TRUE(loggedLine("code: 1030 error Message: kept out by the kit"));
    EXPECT_EQ(shell.loginFinished(), 0);

    // The next tap runs the whole path again; the account is now logged in on the device.
    sdk.antiAddiction = SdkAnswer::now();
    ASSERT_TRUE(shell.driver().click("Root/LoadScene/LoginBtn"));
    EXPECT_EQ(shell.loginFinished(), 1);
    EXPECT_TRUE(loggedLine("已登录user desktop-object-1"));
    EXPECT_EQ(shell.account().OpenID, "desktop-openid-1");
    // A quoted "name" in an entry would mean that the user's JSON had been written to the log.
    for (const auto& e : engine::Log::entries()) EXPECT_EQ(e.message.find("\"name\""), std::string::npos);
}

// Off the publisher's channel the loading scene logs in by itself and shows no button: one that
// fails must bring the button back, or the player waits on a full bar for good.
TEST(LoginTest, OffThePublishersChannelAFailedLoginBringsTheButtonThatTriesAgain) {
    struct Case {
        const char* name;
        engine::Platform platform;
        bool simulate;
        bool kitRefuses;  // else the login itself is cancelled
    };
    for (const Case& c : {Case{"the kit keeps the player out", engine::Platform::Android, false, true},
                          Case{"the simulated login is cancelled", engine::Platform::Editor, true, false}}) {
        SCOPED_TRACE(c.name);
        PlatformShell shell({.platform = c.platform, .pubChannel = EPubChannel::JiuYou, .antiDictType = EAntiAddictType::TapTap,
                             .simulateLogin = c.simulate});
        auto& sdk = shell.sdk().publisherSdk();
        // One answer is made to fail per row, before loading, because this login begins without a
        // tap: the kit refuses in the first row and the login is cancelled in the second.
        if (c.kitRefuses) sdk.antiAddiction = SdkAnswer::failing(1030);
        else sdk.login = SdkAnswer::later(0.2, SdkAnswer::Outcome::Cancel);
        shell.untilLoaded();
        shell.driver().steps(30);
        EXPECT_TRUE(loggedLine(c.kitRefuses ? "code: 1030 error Message: kept out by the kit" : "登录取消"));
        EXPECT_EQ(shell.loginFinished(), 0);
        EXPECT_FALSE(shell.maskShown());
        // The loading box and the button change places; with both hidden the player would have
        // nothing to tap.
        EXPECT_EQ(shell.driver().active("Root/LoadScene/LoadingBox"), false);
        EXPECT_EQ(shell.driver().active("Root/LoadScene/LoginBtn"), true);

        // Both answers are set to succeed whichever one failed, so the same tap works for either
        // row.
        sdk.antiAddiction = SdkAnswer::now();
        sdk.login = SdkAnswer::now();
        auto tapped = shell.driver().click("Root/LoadScene/LoginBtn");
        ASSERT_TRUE(tapped) << tapped.error;
        ASSERT_TRUE(shell.runUntil([&] { return shell.loginFinished() > 0; }));
        EXPECT_EQ(shell.loginFinished(), 1);
    }
}

TEST(LoginTest, TheEditorLogsInAtOnceOrTakesTheSimulatedPath) {
    struct Case {
        const char* name;
        bool simulate;
        EAntiAddictType kind;
    };
    for (const Case& c : {Case{"at once", false, EAntiAddictType::Inner}, Case{"simulated real-name check", true, EAntiAddictType::Inner},
                          Case{"simulated publisher login", true, EAntiAddictType::TapTap}}) {
        SCOPED_TRACE(c.name);
        auto servers = serverConfig();
        // Needed by the simulated real-name row, which would otherwise wait at the real-name
        // layer.
        servers.adultDevices = {engine::DeviceInfo::ofThisMachine().id};
        // The editor ignores the channel: JiuYou logs in at once after the preload.
        PlatformShell shell({.platform = engine::Platform::Editor, .pubChannel = EPubChannel::JiuYou, .antiDictType = c.kind,
                             .simulateLogin = c.simulate},
                            servers);
        shell.untilLoaded();
        ASSERT_TRUE(shell.runUntil([&] { return shell.loginFinished() > 0; }));
        EXPECT_EQ(shell.loginFinished(), 1);
        // Only the simulated publisher login fills the open id. With kind Inner the right side is
        // true and the id must be empty; in the last row both halves are false, so it must be
        // filled.
        EXPECT_EQ(shell.account().OpenID.empty(), c.kind != EAntiAddictType::TapTap || !c.simulate);
        // The reverse holds for the local user id: the simulated real-name row gives false or
        // false, so the id must be set, while the other two rows give true and it must be empty.
        EXPECT_EQ(shell.record().localUserID.empty(), !c.simulate || c.kind == EAntiAddictType::TapTap);
    }
}

TEST(LoginTest, AnUnverifiedPlayerIsLetInByTheRealNameLayer) {
    PlatformShell shell({.pubChannel = EPubChannel::JiuYou, .antiDictType = EAntiAddictType::Inner});
    auto& d = shell.driver();
    shell.untilLoaded();
    ASSERT_TRUE(shell.runUntil(realNameLayerOpen));
    EXPECT_EQ(d.siblingIndex("Root/UIRoot/RealNameLayer"), 0);  // z index 9, the only layer
    EXPECT_EQ(shell.loginFinished(), 0);
    // A fresh install made its local user id from the device and saved it.
    EXPECT_EQ(shell.record().localUserID, engine::DeviceInfo::ofThisMachine().id);
    d.finishAnimations();

    // A request that gets no answer leaves the layer open for another try.
    const std::string service = Game::netMgr->realNameUrl;
    // The test runs no server on this port, so the request ends without an answer. The working
    // address was kept above and is put back for the next tries.
    Game::netMgr->realNameUrl = "http://127.0.0.1:1/thornmarch";
    ASSERT_TRUE(d.click("Root/UIRoot/RealNameLayer/Board/SubmitBtn"));
    ASSERT_TRUE(shell.runUntil([&] { return shell.tip() == NetMgr::kRealNameFailedTip; }));
    EXPECT_TRUE(realNameLayerOpen());
    Game::netMgr->realNameUrl = service;

    // A wrong identity is refused and the layer stays; empty fields are sent as empty texts.
    Game::uiMgr->hideTip();
    ASSERT_TRUE(d.click("Root/UIRoot/RealNameLayer/Board/SubmitBtn"));
    ASSERT_TRUE(shell.runUntil([&] { return shell.tip() == "实名认证失败"; }));
    ASSERT_TRUE(d.type("Root/UIRoot/RealNameLayer/Board/NameInput", kTestName));
    ASSERT_TRUE(d.type("Root/UIRoot/RealNameLayer/Board/IdInput", "110101199003079999"));
    // The next refusal shows the same text as the last one. Were the old tip left up, the wait
    // below would end at once without any new answer.
    Game::uiMgr->hideTip();
    ASSERT_TRUE(d.click("Root/UIRoot/RealNameLayer/Board/SubmitBtn"));
    ASSERT_TRUE(shell.runUntil([&] { return shell.tip() == "实名认证失败"; }));
    EXPECT_TRUE(realNameLayerOpen());
    EXPECT_EQ(shell.loginFinished(), 0);

    // Sets the whole text of the field, so nothing of the wrong number typed before can remain
    // beside the right one.
    d.find("Root/UIRoot/RealNameLayer/Board/IdInput")->getComponent<engine::InputField>()->setText(kTestCard);
    ASSERT_TRUE(d.click("Root/UIRoot/RealNameLayer/Board/SubmitBtn"));
    ASSERT_TRUE(shell.runUntil([&] { return shell.loginFinished() > 0; }));
    // A few frames more, so that a second loginFinish would be counted by the check that follows.
    d.steps(5);
    EXPECT_EQ(shell.loginFinished(), 1);
    EXPECT_FALSE(realNameLayerOpen());
    EXPECT_EQ(shell.tip(), "实名认证成功");
    // What was typed is gone from the layer and never reached the log.
    EXPECT_EQ(d.text("Root/UIRoot/RealNameLayer/Board/IdInput"), "");
    for (const auto& e : engine::Log::entries()) {
        EXPECT_EQ(e.message.find(kTestCard), std::string::npos) << e.message;
        EXPECT_EQ(e.message.find(kTestName), std::string::npos) << e.message;
    }

    // The device is verified now: the next check passes without the layer.
    bool passed = false;
    Game::netMgr->CheckRealName([&] { passed = true; });
    // The answer arrives after CheckRealName() has returned, and the callback writes to a local,
    // so the test must wait here before it ends.
    ASSERT_TRUE(shell.runUntil([&] { return passed; }));
    EXPECT_FALSE(realNameLayerOpen());
}

TEST(LoginTest, ASubmitTappedTwiceLetsThePlayerInOnce) {
    // A verification service that holds its answers until both taps are in.
    testsupport::LoopbackServer slow;
    // Shared between the test and the server's handler threads, hence atomic, as is the counter
    // below.
    std::atomic<bool> release{false};
    std::atomic<int> asked{0};
    slow.server().Post("/thornmarch/game/user/verify", [&](const httplib::Request&, httplib::Response& res) {
        ++asked;
        // At most 5000 waits of 1 ms, roughly five seconds, so the handler returns even if the
        // test stops early and release is not set.
        for (int i = 0; i < 5000 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        res.set_content(R"({"code":0,"state":0,"adult":1})", "application/json");
    });
    slow.server().set_keep_alive_max_count(1);
    slow.start();

    PlatformShell shell({.pubChannel = EPubChannel::JiuYou, .antiDictType = EAntiAddictType::Inner});
    auto& d = shell.driver();
    shell.untilLoaded();
    ASSERT_TRUE(shell.runUntil(realNameLayerOpen));
    d.finishAnimations();
    // Switched only once the layer is open: the status check that opens it must still reach the
    // shell's own server, because this one has just the verify route.
    Game::netMgr->realNameUrl = slow.url("/thornmarch");
    ASSERT_TRUE(d.type("Root/UIRoot/RealNameLayer/Board/NameInput", kTestName));
    ASSERT_TRUE(d.type("Root/UIRoot/RealNameLayer/Board/IdInput", kTestCard));
    int closes = 0;
    // The address of the local counter serves as the listener's key; the listener is removed by it
    // before the counter goes out of scope.
    Game::evnetMgr->addListener(EEvent::closeLayer, &closes, [&](const BaseDataPtr&) { ++closes; });

    ASSERT_TRUE(d.click("Root/UIRoot/RealNameLayer/Board/SubmitBtn"));
    ASSERT_TRUE(d.click("Root/UIRoot/RealNameLayer/Board/SubmitBtn"));
    // Both requests are in the server's hands before either is answered, so the second tap cannot
    // have come after a finished login.
    ASSERT_TRUE(shell.runUntil([&] { return asked == 2; }));
    release = true;
    ASSERT_TRUE(shell.runUntil([&] { return shell.loginFinished() > 0; }));
    // The wait above ends with the first answer; the second needs these frames to arrive and, if
    // it were acted on, to show in the counts.
    d.steps(30);
    EXPECT_EQ(shell.loginFinished(), 1);
    // Both answers say adult, yet the later one must neither close a layer again nor send another
    // loginFinish.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(realNameLayerOpen());
    Game::evnetMgr->removeListener(EEvent::closeLayer, &closes);
}

TEST(LoginTest, ARealNameRequestWithoutAUsableAnswerShowsATipAndTheLoginButtonTriesAgain) {
    testsupport::LoopbackServer scripted;
    struct Reply {
        int status;
        std::string body;
    };
    std::mutex mutex;
    Reply reply{200, ""};
    std::string header, body, contentType;
    scripted.server().Post("/thornmarch/game/user/idStatus", [&](const httplib::Request& req, httplib::Response& res) {
        // Handler and test run on different threads, so the reply and the recorded request are
        // touched under the lock only while the server is running.
        std::lock_guard lock(mutex);
        header = req.get_header_value("x-vaspar-ci");
        contentType = req.get_header_value("Content-Type");
        body = req.body;
        res.status = reply.status;
        res.set_content(reply.body, "application/json");
    });
    scripted.server().set_keep_alive_max_count(1);
    scripted.start();

    PlatformShell shell({.pubChannel = EPubChannel::JiuYou, .antiDictType = EAntiAddictType::Inner});
    shell.server().stop();  // the game server is down when the check goes out
    shell.untilLoaded();
    ASSERT_TRUE(shell.runUntil([&] { return shell.tip() == NetMgr::kRealNameFailedTip; }));
    EXPECT_EQ(shell.loginFinished(), 0);
    EXPECT_FALSE(realNameLayerOpen());
    // The rows below start each check with this button, so it must be back after the failure.
    EXPECT_EQ(shell.driver().active("Root/LoadScene/LoginBtn"), true);
    EXPECT_EQ(shell.driver().active("Root/LoadScene/LoadingBox"), false);

    Game::netMgr->realNameUrl = scripted.url("/thornmarch");
    struct Case {
        const char* name;
        Reply reply;
        const char* outcome;  // "tip", "layer" or "pass"
    };
    // The game's clock at the tap that sent the last check: the check is signed in the tap's frame,
    // and the frames that wait for its answer move the clock on.
    std::int64_t lastSentAt = 0;
    // An error status outweighs a body that would let the player in, and a state of "zero" is
    // refused, not read as 0. A missing state does no harm: the last row passes on adult 1 alone.
    for (const Case& c : {Case{"a server error", {500, R"({"state":0,"adult":1})"}, "tip"},
                          Case{"not JSON", {200, "<html>busy</html>"}, "tip"},
                          Case{"a member of the wrong kind", {200, R"({"state":"zero","adult":1})"}, "tip"},
                          Case{"not an adult", {200, R"({"code":0,"state":0,"adult":0})"}, "layer"},
                          Case{"no state, an adult", {200, R"({"adult":1})"}, "pass"}}) {
        SCOPED_TRACE(c.name);
        {
            // Released before the tap, or the handler would wait for the lock while settle() waits
            // for the handler.
            std::lock_guard lock(mutex);
            reply = c.reply;
        }
        Game::uiMgr->hideTip();
        // The count runs over the shell's whole life, so a row looks at the difference it makes: 1
        // for "pass" and 0 for the others.
        const int before = shell.loginFinished();
        auto tapped = shell.driver().click("Root/LoadScene/LoginBtn");
        ASSERT_TRUE(tapped) << tapped.error;
        lastSentAt = shell.driver().engine().time().wallSeconds();
        shell.settle();
        EXPECT_EQ(shell.tip(), std::string(c.outcome) == "tip" ? NetMgr::kRealNameFailedTip : "");
        EXPECT_EQ(realNameLayerOpen(), std::string(c.outcome) == "layer");
        EXPECT_EQ(shell.loginFinished() - before, std::string(c.outcome) == "pass" ? 1 : 0);
        // The "not an adult" row leaves the layer open, while the row after it expects none.
        if (realNameLayerOpen()) Game::uiMgr->closeLayer(TLayer::RealNameLayer);
    }

    // Every check carries the encrypted header that signs its body.
    std::lock_guard lock(mutex);
    EXPECT_EQ(contentType, "text/json");
    EXPECT_EQ(body, R"({"appid":"thornmarch"})");
    auto keys = engine::ClientInfoKeys::fromSecrets(kSignKey, kHeaderKey);
    // Header and body are those of the last request received, which is why the time is compared
    // with the last tap.
    auto checked = engine::ClientInfoHeader::verify(header, body, *keys);
    ASSERT_TRUE(checked.ok()) << checked.error;
    const std::string id = shell.record().localUserID;
    EXPECT_EQ(checked.fields.uid, "tpuid_" + id);
    EXPECT_EQ(checked.fields.did, id);
    EXPECT_EQ(checked.fields.ts, std::to_string(lastSentAt));
    EXPECT_EQ(checked.fields.rd.size(), 8u);
    EXPECT_EQ(checked.fields.model, shell.driver().device().deviceName() + "_" + shell.driver().device().deviceModel());
    // The same header with another body has to fail, which shows that the signature covers the
    // body.
    EXPECT_FALSE(engine::ClientInfoHeader::verify(header, R"({"appid":"other"})", *keys).ok());
    for (const auto& e : engine::Log::entries()) EXPECT_EQ(e.message.find(keys->headerKey), std::string::npos);
}

TEST(AccountTest, AnAccountIsFilledWholeFromThePublisherUserOrNotAtAll) {
    struct Case {
        const char* name;
        nlohmann::json attributes;
        nlohmann::json authData;
        bool ok;
    };
    // The complete publisher data shared by the rows that do not test a fault in it.
    const nlohmann::json taptap = {{"taptap", {{"openid", "open-7"}, {"name", "小明"}, {"avatar", "https://a.example/7.png"}}}};
    // The short id may come as the text "7007" or the number 7007, and both end as the text. In
    // each of the last three rows one required part is absent, and CreateData() must then fail.
    for (const Case& c : {Case{"whole", {{"shortId", "7007"}}, taptap, true},
                          Case{"a short id as a number", {{"shortId", 7007}}, taptap, true},
                          Case{"no authorisation data", {{"shortId", "7007"}}, nlohmann::json::object(), false},
                          Case{"no open id", {{"shortId", "7007"}}, {{"taptap", {{"name", "n"}, {"avatar", ""}}}}, false},
                          Case{"no short id", nlohmann::json::object(), taptap, false}}) {
        SCOPED_TRACE(c.name);
        UniversalUserData account;
        // Shows whether a failed call touches the account: "before" must still be there
        // afterwards, while a successful one replaces it with "open-7".
        account.OpenID = "before";
        engine::PublisherUser user{"object-7", c.attributes, c.authData};
        EXPECT_EQ(account.CreateData(user).ok(), c.ok);
        EXPECT_EQ(account.OpenID, c.ok ? "open-7" : "before");
        EXPECT_EQ(account.ShortID, c.ok ? "7007" : "");
        EXPECT_EQ(account.ObjectID, c.ok ? "object-7" : "");
        EXPECT_EQ(account.Nickname, c.ok ? "小明" : "");
        EXPECT_EQ(account.AvatarUrl, c.ok ? "https://a.example/7.png" : "");
    }
}
