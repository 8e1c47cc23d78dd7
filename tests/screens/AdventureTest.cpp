/*
 * Plays the adventure page of the main screen through taps and checks the texts, layers, scene
 * changes and player record that result. enterMain() takes a function that shapes the record, and
 * the taps then work on object paths below kAdv. Starting a chapter and the quick adventure each
 * cost 5 power, so many of the expected numbers follow from that.
 */
#include "MainScreenFixture.h"

#include "app/tags/TAds.h"
#include "app/tags/TAudio.h"
#include "app/tags/TLayer.h"
#include "app/tags/TState.h"
#include "data/player/ItemData.h"
#include "data/tables/TConstant.h"
#include "engine/settings/Settings.h"
#include "screens/adventure/AdvMod.h"

using namespace screentest;

namespace {

const std::string kAdv = kMain + "Pages/Adventure/";

class AdventureTest : public MainScreenFixture {
protected:
    // Usable only after enterMain(), since it dereferences the page of the running main scene
    // unchecked.
    AdvMod& page() { return *dynamic_cast<AdvMod*>(Game::mainScene->page(EPageType::adventure)); }
    // The chapter on show, which the arrows move; the highest one reached is kept apart in the
    // record.
    int nowStage() { return Game::dataMgr->modAdvData->nowStage; }
    void left() { tap(kAdv + "Card/Left"); }
    void right() { tap(kAdv + "Card/Right"); }
};

}  // namespace

TEST_F(AdventureTest, TheSelectorStepsThroughTheUnlockedChaptersAndDrawsEach) {
    enterMain([](NativeData& r) {
        reached(r, 3);
        r.maxWave = 7;
    });
    ASSERT_EQ(nowStage(), 3);
    // Expected values are taken from the table row, so a change to the table's texts or rewards
    // doesn't break the test.
    const TStage& top = *TableData::getTStageData(3);
    EXPECT_EQ(text(kAdv + "Card/Stage"), "第 3 章");
    EXPECT_EQ(text(kAdv + "Card/Name"), top.name);
    EXPECT_EQ(d.sprite(kAdv + "Card/Picture"), top.icon);
    EXPECT_EQ(text(kAdv + "Card/Wave"), "最高波数：7/" + std::to_string(top.wave));
    EXPECT_EQ(text(kAdv + "Normal/Begin/Cost/Power"), "5");
    EXPECT_TRUE(shown(kAdv + "Normal"));
    EXPECT_FALSE(shown(kAdv + "Quick"));
    EXPECT_TRUE(shown(kAdv + "Card/Reward"));
    EXPECT_EQ(page().rewardList().size(), ItemData::splitStringToItemList(top.rewardArr).size());

    // At the top chapter the right button only sounds.
    right();
    EXPECT_EQ(nowStage(), 3);
    EXPECT_EQ(h.oneShots().back(), TAudio::ui_button);

    // A cleared chapter: no best wave, its first-clear reward granted, the quick adventure offered.
    left();
    EXPECT_EQ(nowStage(), 2);
    EXPECT_FALSE(shown(kAdv + "Card/Wave"));
    EXPECT_FALSE(shown(kAdv + "Card/Reward"));
    EXPECT_EQ(page().rewardList().size(), 0u);
    EXPECT_FALSE(shown(kAdv + "Normal"));
    EXPECT_TRUE(shown(kAdv + "Quick"));

    left();
    // The first of these two taps goes from chapter 2 to 1, the second has to leave it there.
    left();
    EXPECT_EQ(nowStage(), 1) << "the left button stops at chapter 1";
}

TEST_F(AdventureTest, AChaptersKindPicksOneOfTheTwoMarkers) {
    enterMain([](NativeData& r) {
        reached(r, 13);
    });
    for (int stage : {12, 13}) {
        // Setting the field redraws nothing, hence the explicit updateInfo() after it.
        Game::dataMgr->modAdvData->nowStage = stage;
        page().updateInfo();
        const int kind = TableData::getTStageData(stage)->type;
        EXPECT_EQ(shown(kAdv + "Card/Type1"), kind == 1) << stage;
        EXPECT_EQ(shown(kAdv + "Card/Type2"), kind == 2) << stage;
    }
}

TEST_F(AdventureTest, TheBeginButtonChecksTheLastChapterThenThePowerThenStartsTheBattle) {
    enterMain([](NativeData& r) {
        reached(r, 24);
        // 4 is one less than the cost of 5, so at chapter 24 both refusals apply; the tip seen
        // first shows which check comes first.
        r.powerNum = 4;
    });
    settle();
    tap(kAdv + "Normal/Begin");
    EXPECT_EQ(lastTip(), textOf(41));
    EXPECT_EQ(Game::sceneMgr->toTag, TScene::MainScene);

    // Chapter 23 is already cleared, so its begin button is the one in the Quick group.
    left();
    tap(kAdv + "Quick/Again");
    EXPECT_EQ(lastTip(), textOf(33));
    // A refused start takes no power.
    EXPECT_EQ(rec().powerNum, 4);
    EXPECT_EQ(Game::sceneMgr->toTag, TScene::MainScene);

    rec().powerNum = 12;
    tap(kAdv + "Quick/Again");
    EXPECT_EQ(Game::sceneMgr->toTag, TScene::GameScene);
    // 12 − 5 = 7.
    EXPECT_EQ(rec().powerNum, 7);
    ASSERT_NE(Game::dataMgr->gameData, nullptr);
    EXPECT_EQ(Game::dataMgr->gameData->type, eGameType::stage);
    EXPECT_EQ(Game::dataMgr->gameData->stageData->id, 23);
}

// A press on the button that the window takes away (its focus went elsewhere) is no tap: the
// power stays, and the next tap is one.
TEST_F(AdventureTest, APressOnTheBeginButtonTakenAwayStartsNothing) {
    enterMain([](NativeData& r) { r.powerNum = 12; });
    settle();
    const auto begin = d.rect(kAdv + "Normal/Begin");
    ASSERT_TRUE(begin);
    d.pointerDown(begin->center());
    // Cancelled at the very spot of the press, so the cancel is the only difference from a tap.
    d.pointerCancel(begin->center());
    d.steps(5);
    EXPECT_EQ(Game::sceneMgr->toTag, TScene::MainScene);
    EXPECT_EQ(rec().powerNum, 12);
    tap(kAdv + "Normal/Begin");
    EXPECT_EQ(Game::sceneMgr->toTag, TScene::GameScene);
    // 12 − 5 = 7; had the cancelled press counted too, 2 would be left.
    EXPECT_EQ(rec().powerNum, 7);
}

TEST_F(AdventureTest, TheQuickAdventureNeedsPowerAVideoAndADailyUseAndShowsItsGrant) {
    enterMain([](NativeData& r) {
        reached(r, 3);
        r.powerNum = 4;
        r.dayQuickAdvCount = 3;
    });
    left();
    // Too little power is refused here already, before the layer opens.
    tap(kAdv + "Quick/QuickBtn");
    EXPECT_EQ(lastTip(), textOf(33));
    EXPECT_FALSE(layerOpen(TLayer::QuickAdvLayer));

    rec().powerNum = 20;
    tap(kAdv + "Quick/QuickBtn");
    ASSERT_TRUE(layerOpen(TLayer::QuickAdvLayer));
    EXPECT_EQ(layerZ(TLayer::QuickAdvLayer), 1);
    // The text shows what is left, not what is used: 10 − 3 = 7.
    EXPECT_EQ(text(kUi + "QuickAdvLayer/Day"), "(今日次数：7/10)");
    settle();

    // Taken before the grant, to compare with afterwards.
    const int exp = rec().playerExp, level = rec().playerLevel;
    tap(kUi + "QuickAdvLayer/Sure");
    // The video ends within the request, so the tap alone takes the run through to the reward
    // layer.
    EXPECT_EQ(adsRequested, (std::vector<std::string>{TAds::quickAdv}));
    EXPECT_FALSE(layerOpen(TLayer::QuickAdvLayer));
    ASSERT_TRUE(layerOpen(TLayer::RewardLayer));
    EXPECT_EQ(layerZ(TLayer::RewardLayer), 1);
    EXPECT_EQ(text(kUi + "RewardLayer/Title/TitleText"), "你通过了第 2 章！");
    // 20 − 5 = 15, and the daily count goes from 3 to 4.
    EXPECT_EQ(rec().powerNum, 15);
    EXPECT_EQ(rec().dayQuickAdvCount, 4);
    // Gaining a level may change the experience count in either direction, so a change in either
    // value is accepted as proof of the grant.
    EXPECT_TRUE(rec().playerExp != exp || rec().playerLevel != level);
    // The video ended inside the request, so its finish is recorded before its start.
    EXPECT_EQ(adsLog(), (std::vector<std::string>{TAds::quickAdv + " " + TState::finish, TAds::quickAdv + " " + TState::start}));
    // The top bar heard the grant.
    EXPECT_EQ(text(kMain + "Top/Power/Text"), "15/90");
}

TEST_F(AdventureTest, TheSweepsOfTheDayRunOutAndAVideoFinishedElsewhereGrantsNoSweep) {
    enterMain([](NativeData& r) {
        reached(r, 3);
        // The day's uses are all spent. The layer still opens, as only its Sure button checks the
        // count.
        r.dayQuickAdvCount = TConstant::dayQuickAdvCount;
    });
    left();
    tap(kAdv + "Quick/QuickBtn");
    settle();
    tap(kUi + "QuickAdvLayer/Sure");
    EXPECT_EQ(lastTip(), textOf(80));
    EXPECT_TRUE(adsRequested.empty());
    // The refusal leaves the layer open, so it has to be closed by hand.
    tap(kUi + "QuickAdvLayer/Cancel");
    EXPECT_FALSE(layerOpen(TLayer::QuickAdvLayer));

    const int power = rec().powerNum;
    // Reports a finished video that no sweep asked for; it must neither take power nor use up a
    // count.
    ScreenPlatform::finishAds(TAds::quickAdv);
    EXPECT_EQ(rec().powerNum, power);
    EXPECT_EQ(rec().dayQuickAdvCount, TConstant::dayQuickAdvCount);
}

TEST_F(AdventureTest, TheGameIconPromotesTheOtherGameAndItsJumpOpensTheStorePage) {
    engine::settings().set("crossPromotionUrl", "https://store.example.com/another-game");
    enterMain();
    tap(kAdv + "GameIcon");
    ASSERT_TRUE(layerOpen(TLayer::JumpGameLayer));
    settle();
    tap(kUi + "JumpGameLayer/Jump");
    std::vector<std::string> clicks;
    for (const auto& r : sent<LogJumpGameData>()) clicks.push_back(r->clickPos);
    // One record comes from opening the layer by the icon, the other from its jump button.
    EXPECT_EQ(clicks, (std::vector<std::string>{"gameIcon", "jumpGame"}));
    EXPECT_EQ(d.openedUrls(), (std::vector<std::string>{"https://store.example.com/another-game"}));
}
