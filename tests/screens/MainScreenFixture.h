#pragma once

// Test support for the main screens: the whole game started headless with the real main scene
// (the battle scene is a stand-in), logged in off the publisher's channel, with rewarded videos
// answered by a stand-in that records each request.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/ShellHarness.h"
#include "app/event/EventMgr.h"
#include "app/scene/SceneMgr.h"
#include "app/tags/TScene.h"
#include "app/ui/UIMgr.h"
#include "data/player/DataMgr.h"
#include "data/tables/TableData.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/LogMgr.h"
#include "screens/ScreenPlatform.h"
#include "screens/main/MainScene.h"

namespace screentest {

// 2026-03-02 04:00:00 UTC, noon in the tests' time zone.
inline constexpr std::int64_t kServerTime = 1'772'424'000'000;

inline const std::string kMain = "Root/MainScene/";
inline const std::string kUi = "Root/UIRoot/";
inline constexpr int kFillers = 8;

class MainScreenFixture : public ::testing::Test {
protected:
    // The battle scene is a stand-in unless `scenes` asks for the real one.
    explicit MainScreenFixture(HarnessScenes scenes = {.realMainScene = true})
        : h(engine::testing::DriverOptions{.loadMode = engine::LoadMode::Immediate}, scenes), d(h.driver) {
        engine::Random::seedShared(20260302);
        // The layers of other screens that these screens open, as plain layers where the game
        // has none yet.
        for (const char* tag : {"MaterialLayer", "ShowEquipLayer", "UnlockSkillLayer", "GiftExchangeLayer"})
            if (!d.catalogue().has(engine::AssetKind::Template, tag))
                d.catalogue().addTemplate(tag, {{"components", {{{"type", "BaseLayer"}}}}});
        ScreenPlatform::adsPlayHook = [this](const std::string& tag) {
            adsRequested.push_back(tag);
            if (adsFinishAtOnce) ScreenPlatform::finishAds(tag);
        };
    }
    ~MainScreenFixture() override { ScreenPlatform::adsPlayHook = nullptr; }

    // Starts the game, lets `prepare` change the fresh player's record (the player data exists
    // then; the scenes do not), logs in and waits until the main scene is up and its curtain open.
    void enterMain(const std::function<void(NativeData&)>& prepare = {}) {
        Root& root = h.spawnRoot();
        root.pubChannel = EPubChannel::JiuYou;
        // Empty first children of the UI root, so that a layer's child position is the z index
        // it was opened at (with fewer children it would simply become the last one).
        for (int i = 0; i < kFillers; ++i) engine::Object::create("Filler" + std::to_string(i), root.UIRoot.get());
        d.step();
        ASSERT_NE(Game::dataMgr, nullptr);
        NativeData& rec = *Game::dataMgr->nativeData;
        rec.advCount = 1;  // has fought before: the login leads to the main scene
        if (prepare) prepare(rec);
        refreshRules();
        ASSERT_TRUE(d.runUntil([&] { return mainReady(); }, 600)) << "the main scene did not open";
    }

    // Chapters up to `stage` unlocked with nothing pending: no first-clear reward and no skill
    // left to show on entry.
    static void reached(NativeData& r, int stage) {
        r.maxStage = stage;
        r.rewardStage = stage;
        r.unlockSkillStage = stage;
    }

    // The rule modules' live state after a test changed the record behind their back.
    static void refreshRules() {
        DataMgr& dm = *Game::dataMgr;
        dm.modAdvData->nowStage = dm.nativeData->maxStage;
        dm.modChaData->initSaveData();
        dm.modShopData->initSaveData();
        dm.initEquipPool();
    }

    // The curtain between scenes is open (one still fading takes the taps).
    static bool curtainLifted() {
        auto* curtain = Game::root->curtain ? Game::root->curtain->getComponent<engine::Image>() : nullptr;
        return !curtain || !curtain->raycastTarget();
    }
    // The main scene is in and its curtain open.
    bool mainReady() const {
        if (h.currentScene() != TScene::MainScene || Game::sceneMgr->switching() || !Game::mainScene) return false;
        return curtainLifted();
    }

    // Leaves for the (stand-in) battle and comes back to a new main scene.
    void returnFromBattle() {
        Game::sceneMgr->changeScene(TScene::GameScene);
        ASSERT_TRUE(d.runUntil([&] { return h.currentScene() == TScene::GameScene && !Game::sceneMgr->switching(); }, 300));
        Game::sceneMgr->changeScene(TScene::MainScene);
        ASSERT_TRUE(d.runUntil([&] { return mainReady(); }, 300));
    }

    // A tap that must reach its widget, and the frame after it.
    void tap(const std::string& path) {
        auto result = d.click(path);
        ASSERT_TRUE(result) << path << ": " << result.error;
    }
    void openPage(const char* button) { tap(kMain + "Bottom/" + button + "Btn"); }
    // Runs the opening animations of the layers that just opened.
    void settle() {
        d.finishAnimations();
        d.step();
    }

    NativeData& rec() { return *Game::dataMgr->nativeData; }
    std::string text(const std::string& path) { return d.text(path).value_or("<missing " + path + ">"); }
    bool shown(const std::string& path) { return d.active(path).value_or(false); }
    bool layerOpen(const std::string& tag) { return Game::uiMgr->checkActiveLayer(tag); }
    int layerZ(const std::string& tag) { return Game::uiMgr->getLayer(tag)->object().siblingIndex(); }
    std::string lastTip() {
        Tip* tip = Game::uiMgr->tip.get();
        return tip && tip->object().activeSelf() && tip->infoText ? tip->infoText->text() : "";
    }
    static std::string textOf(int id) { return TableData::getTTextData(id)->text; }

    // The telemetry records of one kind sent so far.
    template <class T>
    std::vector<std::shared_ptr<T>> sent() const {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& record : Game::logMgr->sent())
            if (auto typed = std::dynamic_pointer_cast<T>(record)) out.push_back(typed);
        return out;
    }
    // "tag state" of every video record, in order.
    std::vector<std::string> adsLog() const {
        std::vector<std::string> out;
        for (const auto& r : sent<LogWatchAdsData>()) out.push_back(r->adsTag + " " + r->adsState);
        return out;
    }

    // Counts every send of an event from now on.
    void listen(EEvent evt) {
        Game::evnetMgr->addListener(evt, &heard, [this, evt](const BaseDataPtr&) { heard.push_back(evt); });
    }
    int heardCount(EEvent evt) const { return static_cast<int>(std::count(heard.begin(), heard.end(), evt)); }

    ShellHarness h;
    engine::testing::Driver& d;
    std::vector<std::string> adsRequested;
    bool adsFinishAtOnce = true;
    std::vector<EEvent> heard;
};

}  // namespace screentest
