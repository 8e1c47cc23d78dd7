#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/res/ResMgr.h"
#include "app/tags/TLayer.h"
#include "app/tags/TScene.h"
#include "app/ui/UIMgr.h"
#include "battle/fighter/MonsterUnit.h"
#include "battle/scene/CameraFollow.h"
#include "battle/scene/GameScene.h"
#include "data/player/DataMgr.h"
#include "data/player/ModAdvData.h"
#include "data/tables/progress/TStage.h"
#include "engine/ui/Image.h"
#include "support/ShellHarness.h"

using engine::LogKind;

namespace {

// The one-line notices of a bare run: a server address or a secret that is not set.
bool configurationNotice(const std::string& line) {
    static const std::regex notice(
        "(.* is off: the secret '.*' is not set .*)"
        "|(requests to the \\w+ are off: the setting is empty)"
        "|(telemetry: no statistics endpoint or network manager; records are not sent)");
    return std::regex_match(line, notice);
}

// Every warning and error line of the run so far, except the configuration notices.
std::vector<std::string> complaints() {
    std::vector<std::string> out;
    for (const auto& e : engine::Log::entries()) {
        const bool counted = e.kind == LogKind::Warning || e.kind == LogKind::Error || e.kind == LogKind::Exception;
        if (counted && !configurationNotice(e.message)) out.push_back(e.message);
    }
    return out;
}

const std::string kUi = "Root/UIRoot/";

class QuietRunTest : public ::testing::Test {
protected:
    bool layerOpen(const std::string& tag) { return Game::uiMgr && Game::uiMgr->checkActiveLayer(tag); }
    void tap(const std::string& path) {
        auto tapped = h.driver.click(path);
        ASSERT_TRUE(tapped) << path << ": " << tapped.error;
    }
    bool inBattle() { return h.currentScene() == TScene::GameScene && !Game::sceneMgr->switching(); }
    // The scene curtain takes the taps while it fades.
    static bool curtainLifted() {
        engine::Object* curtain = Game::root ? Game::root->curtain.get() : nullptr;
        auto* image = curtain ? curtain->getComponent<engine::Image>() : nullptr;
        return !image || !image->raycastTarget();
    }

    // `frames` of a battle as a player who stands still plays it: the control choice taken
    // (stand), each skill choice's first card (or a tower offer whole), a revive offer given up;
    // the result ends the play.
    void play(int frames, bool weakMonsters = false) {
        for (int i = 0; i < frames && !layerOpen(TLayer::EndLayer) && !HasFatalFailure(); ++i) {
            if (GameScene* scene = weakMonsters ? GameScene::current() : nullptr)
                for (auto& m : scene->monsterList)
                    if (MonsterUnit* monster = m.get(); monster && monster->data && monster->data->nowHp > 1) monster->data->nowHp = 1;
            const std::string open = layerOpen(TLayer::CtrlLayer)     ? TLayer::CtrlLayer
                                     : layerOpen(TLayer::ChooseLayer) ? TLayer::ChooseLayer
                                     : layerOpen(TLayer::RelifeLayer) ? TLayer::RelifeLayer
                                                                       : "";
            if (open.empty() || !curtainLifted()) {
                h.driver.step();
                continue;
            }
            h.driver.finishAnimations();
            const std::string layer = kUi + open + "/";
            if (open == TLayer::CtrlLayer) tap(layer + "Stop");
            else if (open == TLayer::RelifeLayer) tap(layer + "Giveup");
            else if (h.driver.active(layer + "GetAll").value_or(false)) tap(layer + "GetAll");
            else tap(layer + "Cards/ChooseSkillUnit_0");
        }
    }

    // A result that came up in the minute is taken, back to the main screen.
    void takeResult() {
        if (!layerOpen(TLayer::EndLayer)) return;
        h.driver.finishAnimations();
        tap(kUi + TLayer::EndLayer + "/Get");
        ASSERT_TRUE(h.driver.runUntil([&] { return h.currentScene() == TScene::MainScene && !Game::sceneMgr->switching(); }, 60 * 10));
        h.driver.steps(60);
    }

    ShellHarness h{engine::testing::DriverOptions{}, {.realMainScene = true, .realBattleScene = true}};
};

}  // namespace

// A new player's start, headless, from the root through the logo, the preload and the login
// straight into the first chapter's battle, and a minute of that battle with its choices taken:
// nothing in it may warn or fail.
TEST_F(QuietRunTest, AHeadlessStartAndAChapterOneBattlePrintNoWarningAndNoError) {
    engine::Log::clearEntries();
    Root& root = h.spawnRoot();
    root.pubChannel = EPubChannel::JiuYou;  // the login answers at once
    ASSERT_TRUE(h.driver.runUntil([&] { return inBattle(); }, 60 * 60));
    ASSERT_EQ(Game::dataMgr->gameData->stageData->id, 1);
    play(60 * 60);
    takeResult();
    const auto lines = complaints();
    EXPECT_TRUE(lines.empty()) << lines.size() << " warning and error lines, the first: " << lines.front();
}

// Back on the main screen after a battle, the battle camera rests: no hero to follow, at the
// world's origin.
TEST_F(QuietRunTest, BackOnTheMainScreenTheBattleCameraFollowsNobody) {
    Root& root = h.spawnRoot();
    root.pubChannel = EPubChannel::JiuYou;
    ASSERT_TRUE(h.driver.runUntil([] { return Game::dataMgr && Game::dataMgr->nativeData; }, 50));
    Game::dataMgr->nativeData->advCount = 5;
    Game::dataMgr->nativeData->showCtrl = true;
    ASSERT_TRUE(h.driver.runUntil([&] { return h.currentScene() == TScene::MainScene && !Game::sceneMgr->switching(); }, 60 * 60));
    Game::dataMgr->enterBattle(eGameType::stage);
    Game::sceneMgr->changeScene(TScene::GameScene);
    ASSERT_TRUE(h.driver.runUntil([&] { return inBattle(); }, 60 * 10));
    CameraFollow* camera = CameraFollow::main();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->target.get(), nullptr) << "in battle it follows the hero";
    Game::sceneMgr->changeScene(TScene::MainScene);
    ASSERT_TRUE(h.driver.runUntil([&] { return h.currentScene() == TScene::MainScene && !Game::sceneMgr->switching(); }, 60 * 10));
    h.driver.steps(30);
    EXPECT_EQ(camera->target.get(), nullptr);
    const engine::Vec3 at = camera->object().transform().position();
    EXPECT_FLOAT_EQ(at.x, 0.0f);
    EXPECT_FLOAT_EQ(at.y, 0.0f);
}

// A returning player's battle of a later chapter, with its own monsters, map and traps, entered
// from the main screen and played for a minute by a hero who cannot fall (the developer switch)
// against monsters that fall at one hit, so that its waves and its boss come and go.
class QuietChapterTest : public QuietRunTest, public ::testing::WithParamInterface<int> {};

TEST_P(QuietChapterTest, ABattleOfALaterChapterPrintsNoWarningAndNoError) {
    const int chapter = GetParam();
    engine::Log::clearEntries();
    Root& root = h.spawnRoot();
    root.pubChannel = EPubChannel::JiuYou;
    ASSERT_TRUE(h.driver.runUntil([] { return Game::dataMgr && Game::dataMgr->nativeData; }, 50));
    NativeData& save = *Game::dataMgr->nativeData;
    save.advCount = 5;
    save.showCtrl = true;
    // The chapters before it cleared, with nothing pending: no first-clear reward, no skill to show.
    save.maxStage = save.rewardStage = save.unlockSkillStage = chapter;
    Game::dataMgr->isHeroInvincible = true;
    ASSERT_TRUE(h.driver.runUntil([&] { return h.currentScene() == TScene::MainScene && !Game::sceneMgr->switching(); }, 60 * 60));
    Game::dataMgr->modAdvData->nowStage = chapter;
    Game::dataMgr->enterBattle(eGameType::stage);
    Game::sceneMgr->changeScene(TScene::GameScene);
    ASSERT_TRUE(h.driver.runUntil([&] { return inBattle(); }, 60 * 10));
    ASSERT_EQ(Game::dataMgr->gameData->stageData->id, chapter);
    play(60 * 60, true);
    takeResult();
    const auto lines = complaints();
    EXPECT_TRUE(lines.empty()) << lines.size() << " warning and error lines, the first: " << lines.front();
}

INSTANTIATE_TEST_SUITE_P(Chapters, QuietChapterTest, ::testing::Values(2, 12, 24),
                         [](const ::testing::TestParamInfo<int>& info) { return "Chapter" + std::to_string(info.param); });
