#pragma once

// Test support for the platform services: the whole game started headless as a device or the
// editor with a chosen configuration, the publisher SDK and the second ad network as stand-ins,
// and tools/devserver in-process on loopback as the game server and the gift-code service. The
// secrets are set in the environment for the test's lifetime only.

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/Root.h"
#include "app/event/EventMgr.h"
#include "app/tags/TLayer.h"
#include "app/res/ResMgr.h"
#include "app/scene/SceneMgr.h"
#include "app/tags/TScene.h"
#include "app/ui/UIMgr.h"
#include "data/player/DataMgr.h"
#include "data/player/UniversalUserData.h"
#include "engine/net/HttpClient.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Text.h"
#include "platform/SDKMgr.h"
#include "support/ShellHarness.h"
#include "tools/devserver/DevServer.h"

namespace platformtest {

inline constexpr const char* kClientId = "testclient00000001";
inline constexpr const char* kSignKey = "12345678";
inline constexpr const char* kHeaderKey = "87654321";
inline constexpr const char* kTestName = "测试玩家";
inline constexpr const char* kTestCard = "110101199003070011";

struct ShellConfig {
    engine::Platform platform = engine::Platform::Android;
    EPubChannel pubChannel = EPubChannel::TapTap;
    EAdsChannel adsChannel = EAdsChannel::CSJ;
    EAntiAddictType antiDictType = EAntiAddictType::TapTap;
    bool simulateLogin = false;
    // The real main scene instead of a stand-in, for tests that go on past the loading scene.
    bool realMainScene = false;
};

// The environment and settings a platform test runs with, set before the game starts and
// taken back after it.
class PlatformSettings {
public:
    PlatformSettings() {
        setenv("GH_TAP_CLIENT_TOKEN", "stand-in-token", 1);
        setenv("GH_TAP_AD_MEDIA_KEY", "stand-in-media-key", 1);
        setenv("GH_REAL_NAME_SIGN_KEY", kSignKey, 1);
        setenv("GH_REAL_NAME_HEADER_KEY", kHeaderKey, 1);
        auto& s = engine::settings();
        s.set("tapClientId", kClientId);
        s.set("tapAdSpaceId", 1000002);
        s.set("pangleAndroidSlotId", "100000001");
        s.set("pangleIosSlotId", "100000002");
    }
    ~PlatformSettings() {
        for (const char* name : {"GH_TAP_CLIENT_TOKEN", "GH_TAP_AD_MEDIA_KEY", "GH_REAL_NAME_SIGN_KEY", "GH_REAL_NAME_HEADER_KEY"})
            unsetenv(name);
        for (const char* key : {"gameServerUrl", "giftServiceUrl", "tapClientId", "pangleAndroidSlotId", "pangleIosSlotId"})
            engine::settings().set(key, "");
    }
};

// The stand-in servers' configuration for the tests: the test identity passes verification and
// three gift codes exist.
inline devserver::DevServerConfig serverConfig() {
    devserver::DevServerConfig c;
    c.realNameKeys = engine::ClientInfoKeys::fromSecrets(kSignKey, kHeaderKey);
    c.testName = kTestName;
    c.testCard = kTestCard;
    c.giftClientId = kClientId;
    c.giftCodes = nlohmann::json::parse(R"({
        "GLIMMER100": [{"name": "gold", "number": 100}, {"name": "钻石", "number": "20"}, {"name": "体力", "number": 200},
                       {"name": "免广告", "number": 1}, {"name": "cape", "number": 5}, {"name": "gold", "number": 0}],
        "GOLD5": [{"name": "金币", "number": 5}]
    })");
    c.telemetryFile = std::filesystem::temp_directory_path() / ("platform-telemetry-" + std::to_string(getpid()) + ".jsonl");
    // The game's manual clock starts at 2026-01-01 00:00 UTC and moves a few seconds in a test.
    c.clockMs = [] { return 1'767'225'600'000LL; };
    return c;
}

// The game started on a device (or in the editor) up to the end of the loading scene's preload,
// talking to the stand-in servers.
class PlatformShell {
public:
    // beforeStart may add templates to the catalogue before the preload reads it.
    explicit PlatformShell(ShellConfig config = {}, devserver::DevServerConfig servers = serverConfig(),
                           const std::function<void(engine::testing::Driver&)>& beforeStart = {})
        : harness_(engine::testing::DriverOptions{.platform = config.platform}, {.realMainScene = config.realMainScene}),
          server_(std::make_unique<devserver::DevServer>(std::move(servers))) {
        if (beforeStart) beforeStart(harness_.driver);
        server_->start(0);
        engine::settings().set("gameServerUrl", server_->url());
        engine::settings().set("giftServiceUrl", server_->url());
        Root& root = harness_.spawnRoot();
        root.pubChannel = config.pubChannel;
        root.adsChannel = config.adsChannel;
        root.antiDictType = config.antiDictType;
        root.simulateLogin = config.simulateLogin;
        loginFinished_ = std::make_shared<int>(0);
        driver().step();  // Game::init
        auto count = loginFinished_;
        Game::evnetMgr->addListener(EEvent::loginFinish, this, [count](const BaseDataPtr&) { ++*count; });
    }
    ~PlatformShell() {
        if (Game::evnetMgr) Game::evnetMgr->removeListener(EEvent::loginFinish, this);
        server_->stop();
    }

    engine::testing::Driver& driver() { return harness_.driver; }
    ShellHarness& harness() { return harness_; }
    devserver::DevServer& server() { return *server_; }
    SDKMgr& sdk() { return *Game::sdkMgr; }
    NativeData& record() { return *Game::dataMgr->nativeData; }
    UniversalUserData& account() { return *Game::dataMgr->universalUserData; }
    int loginFinished() const { return *loginFinished_; }
    bool maskShown() { return driver().active("Root/globalMask").value_or(false); }
    // The tip's text while it shows.
    std::string tip() {
        if (!Game::uiMgr || !Game::uiMgr->tip || !Game::uiMgr->tip->object().activeInHierarchy()) return "";
        return Game::uiMgr->tip->infoText ? Game::uiMgr->tip->infoText->text() : "";
    }

    // Runs frames until the loading scene is in, its curtain gone and every asset loaded (and, off
    // the publisher's channel, the login started).
    void untilLoaded() {
        ASSERT_TRUE(driver().runUntil(
            [] { return Game::sceneMgr->currentScene() && Game::sceneMgr->currentScene()->sceneTag == TScene::LoadScene &&
                        !Game::sceneMgr->switching() && Game::resMgr->isPreLoadFinish; },
            600));
        driver().steps(30);  // the curtain's fade-out (0.35 s)
    }

    // Frames, each followed by a short real pause so that loopback replies can arrive, until done
    // holds or a few seconds of real time have passed.
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            driver().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Lets the requests in flight finish and their completions run.
    void settle() {
        runUntil([] { return engine::http().pendingCount() == 0; });
        driver().steps(2);
    }

private:
    PlatformSettings settings_;
    ShellHarness harness_;
    std::unique_ptr<devserver::DevServer> server_;
    std::shared_ptr<int> loginFinished_;
};

}  // namespace platformtest
