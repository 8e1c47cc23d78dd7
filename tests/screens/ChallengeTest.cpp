/*
 * Checks the challenge page: its three cards, what starting a run costs and how the page looks
 * after a battle. Cards are found through the page's own list, and their object paths then serve
 * for reading texts and tapping. Since taps change the scene, the last test waits for each switch
 * before it goes on.
 */
#include "MainScreenFixture.h"

#include "screens/challenge/ChaMod.h"
#include "data/player/ItemData.h"

using namespace screentest;

namespace {

const std::string kCha = kMain + "Pages/Challenge/";

class ChallengeTest : public MainScreenFixture {
protected:
    const UnitList<ChallengeUnit>& cards() {
        return dynamic_cast<ChaMod*>(Game::mainScene->page(EPageType::challenge))->chaList();
    }
    // Index 0 is the tower, 1 the endless run and 2 the element card. at() throws on an index past
    // the end, so a missing card fails the test.
    std::string cardPath(int index) { return cards().items().at(static_cast<std::size_t>(index))->object().path() + "/"; }
    // The first floor whose bonus is the table's 0.15, which rounding up would show as 16%.
    static int floorWithBonus(float bonus) {
        // The search runs before enterMain(), so the tables are loaded here.
        TableData::init();
        // The exact comparison works because a table value of 0.15 and the literal 0.15f round to
        // the same float.
        for (const auto& row : TableData::TTowerArr)
            if (row.advExpUp == bonus) return row.id;
        // 0 stands for no such floor, which the caller rules out before using it.
        return 0;
    }
};

}  // namespace

TEST_F(ChallengeTest, OneCardPerChallengeWithTheTowersFloorBonusesTimeAndReward) {
    // As a float 0.15 is slightly larger, about 0.150000006, so rounding 100 times that value up
    // can give 16.
    const int floor = floorWithBonus(0.15f);
    ASSERT_GT(floor, 0);
    enterMain([floor](NativeData& r) { r.towerFloor = floor; });
    openPage("Challenge");
    ASSERT_EQ(cards().size(), 3u);
    std::vector<std::string> tags, titles;
    for (const auto& card : cards().items()) {
        tags.push_back(card->unitTag);
        titles.push_back(card->titleText->text());
    }
    EXPECT_EQ(tags, (std::vector<std::string>{"ChaTowerUnit", "ChaEndlessUnit", "ChaElementUnit"}));
    EXPECT_EQ(titles, (std::vector<std::string>{"奇幻之塔", "无尽试炼", "元素之境"}));

    const std::string tower = cardPath(0);
    const TTower& row = *TableData::getTTowerData(floor);
    EXPECT_EQ(text(tower + "Floor"), "第" + std::to_string(floor) + "层");
    EXPECT_EQ(text(tower + "Exp"), "冒险经验收益+15%");
    EXPECT_EQ(text(tower + "Gold"), "冒险金币收益+15%");
    // Expects a floor to last either 80 s, shown as 01:20, or 160 s, shown as 02:40.
    EXPECT_EQ(text(tower + "Time/Text"), row.time == 80 ? "01:20" : "02:40");
    EXPECT_EQ(text(tower + "Begin/Cost/Power"), "2");
    EXPECT_EQ(d.childNames(tower + "Rewards").size(), ItemData::splitStringToItemList(row.rewardArr).size());
    EXPECT_EQ(d.find(cardPath(1) + "Rewards"), nullptr) << "the endless card has no reward row";
}

TEST_F(ChallengeTest, OnePowerPointIsTooLittleForTheTowerButTheEndlessRunIsFree) {
    // One point short of the tower's cost of 2.
    enterMain([](NativeData& r) { r.powerNum = 1; });
    openPage("Challenge");
    listen(EEvent::enterTower);
    listen(EEvent::enterEndless);
    tap(cardPath(0) + "Begin");
    EXPECT_EQ(lastTip(), textOf(33));
    EXPECT_EQ(Game::sceneMgr->toTag, TScene::MainScene);
    EXPECT_EQ(heardCount(EEvent::enterTower), 0);

    tap(cardPath(1) + "Begin");
    EXPECT_EQ(heardCount(EEvent::enterEndless), 1);
    EXPECT_EQ(Game::sceneMgr->toTag, TScene::GameScene);
    EXPECT_EQ(Game::dataMgr->gameData->type, eGameType::endless);
    EXPECT_EQ(rec().powerNum, 1);
}

TEST_F(ChallengeTest, AfterATowerBattleThePageComesBackWithTheNewFloor) {
    enterMain([](NativeData& r) { r.powerNum = 30; });
    openPage("Challenge");
    listen(EEvent::enterTower);
    tap(cardPath(0) + "Begin");
    EXPECT_EQ(heardCount(EEvent::enterTower), 1);
    // 30 − 2 = 28.
    EXPECT_EQ(rec().powerNum, 28);
    // The battle may only be ended once the game scene is current and the switch is over; after
    // 300 steps the wait gives up.
    ASSERT_TRUE(d.runUntil([&] { return h.currentScene() == TScene::GameScene && !Game::sceneMgr->switching(); }, 300));
    Game::dataMgr->battleEnd(true);
    returnFromBattle();
    // kCha ends in a slash, which is cut off to get the path of the page itself.
    EXPECT_TRUE(shown(kCha.substr(0, kCha.size() - 1)));
    EXPECT_EQ(text(cardPath(0) + "Floor"), "第2层");
}
