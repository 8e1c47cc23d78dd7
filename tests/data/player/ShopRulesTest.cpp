/*
 * Checks the shop's two halves: rolled equipment slots that are drawn one by one, and crystal
 * piles that open as videos are watched. The record holds the slots, counters and period start,
 * and the shop object wraps them, so the tests change one and read the other. A draw first asks
 * for the landing slot, then hands it to getShopEquip with the way of paying. The period runs on
 * accepted server times, given in milliseconds, while the record keeps seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "data/tables/TConstant.h"
#include "data/tables/TableData.h"
#include "support/PlayerDataFixture.h"

namespace {

// Startup events are cleared in SetUp, so event counts cover the test's own actions alone.
class ShopRulesTest : public testsupport::PlayerDataFixture {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        start();
        endFrame();
        shop = dm.modShopData.get();
        heard.clear();
    }
    void videos(int n) {
        for (int i = 0; i < n; ++i) rec().addAdvCount();
    }

    ModShopData* shop = nullptr;
};

TEST_F(ShopRulesTest, ARollHasASureEpicSlotAndWeightedOthers) {
    std::map<int, int> qualities;
    std::set<int> pool(dm.equipPoolList.begin(), dm.equipPoolList.end());
    for (int roll = 0; roll < 2000; ++roll) {
        rec().createShopEquipList();
        const auto& slots = rec().shopEquipList;
        ASSERT_EQ(slots.size(), 10u);
        EXPECT_TRUE(slots[0]->isSelect);
        EXPECT_EQ(std::count_if(slots.begin(), slots.end(), [](auto& s) { return s->isSelect; }), 1);
        // At least one, not exactly one: a weighted slot can come out at quality 4 too.
        EXPECT_GE(std::count_if(slots.begin(), slots.end(), [](auto& s) { return s->quality == 4; }), 1);
        EXPECT_GE(rec().shopEquipPower, 20);
        EXPECT_LE(rec().shopEquipPower, 29);
        for (const auto& s : slots) {
            EXPECT_TRUE(pool.count(s->id)) << s->id;
            ++qualities[s->quality];
        }
    }
    // Nine slots of every roll are weighted 3600 : 1200 : 300 over qualities 2, 3 and 4.
    EXPECT_EQ(qualities.size(), 3u);
    // Of 20,000 slots, 2000 are the sure ones, which leaves 18,000 weighted. The expected shares
    // are about 0.706, 0.235 and 0.059, and 0.02 is nearly six standard deviations even for the
    // first, so chance alone hardly fails this.
    const double weighted = 2000.0 * 9;
    EXPECT_NEAR(qualities[2] / weighted, 3600.0 / 5100, 0.02);
    EXPECT_NEAR(qualities[3] / weighted, 1200.0 / 5100, 0.02);
    EXPECT_NEAR((qualities[4] - 2000) / weighted, 300.0 / 5100, 0.02);
}

TEST_F(ShopRulesTest, TheLandingSlotFollowsTheHighlightOverUndrawnSlots) {
    struct Case {
        const char* name;
        std::set<int> drawn;
        // The highlight starts at index select and makes power moves; want is the index it ends
        // on, or -1.
        int select, power, want;
    };
    // Moves step over drawn slots and wrap round. With 1 and 2 drawn, two moves from 0 visit 3 and
    // 4; from 3, four moves visit 4, 0, 1 and 2.
    for (const Case& c : std::vector<Case>{
             {"plain moves", {}, 0, 3, 3},
             {"drawn slots are skipped", {1, 2}, 0, 2, 4},
             {"after the last slot comes the first", {}, 3, 4, 2},
             {"the one slot left", {0, 1, 3, 4}, 4, 23, 2},
             {"every slot drawn", {0, 1, 2, 3, 4}, 4, 20, -1},
         }) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<SaveShopEquipData>> slots;
        for (int i = 0; i < 5; ++i) {
            slots.push_back(SaveShopEquipData::create(11102, 2, c.drawn.count(i) > 0));
            slots.back()->isSelect = i == c.select;
        }
        EXPECT_EQ(ModShopData::landingIndex(slots, c.power), c.want);
    }
}

TEST_F(ShopRulesTest, ADrawTakesItsSlotPaysByKindAndMovesTheHighlight) {
    struct Case {
        int getType;
        std::function<void()> expectPaid;
    };
    rec().crystalNum = TConstant::shopEquipGetCrystal;  // exactly one draw's price
    for (const Case& c : std::vector<Case>{
             {ModShopData::freeDraw, [&] { EXPECT_FALSE(rec().isDayFreeEquip); }},
             {ModShopData::videoDraw, [&] { EXPECT_EQ(rec().dayAdvEquipCount, 1); }},
             {ModShopData::crystalDraw, [&] { EXPECT_EQ(rec().crystalNum, 0); }},
         }) {
        SCOPED_TRACE(c.getType);
        // Asked for again before each draw, because the previous draw took its slot and moved the
        // highlight.
        auto slot = shop->landingSlot();
        ASSERT_TRUE(slot);
        const auto bag = dm.modRoleData->equipBagList.size();
        auto reward = shop->getShopEquip(slot, c.getType);
        ASSERT_TRUE(reward);
        c.expectPaid();
        EXPECT_TRUE(slot->saveData->isGet);
        EXPECT_TRUE(slot->saveData->isSelect);
        EXPECT_EQ(std::count_if(rec().shopEquipList.begin(), rec().shopEquipList.end(), [](auto& s) { return s->isSelect; }), 1);
        ASSERT_EQ(reward->rewardList.size(), 1u);
        EXPECT_EQ(reward->rewardList[0]->id, slot->saveData->id);
        EXPECT_EQ(dm.modRoleData->equipBagList.size(), bag + 1);
        EXPECT_EQ(dm.modRoleData->equipBagList.back()->quality, slot->saveData->quality);
    }

    // A crystal draw whose crystals were spent meanwhile charges and grants nothing.
    rec().crystalNum = TConstant::shopEquipGetCrystal - 1;
    auto slot = shop->landingSlot();
    // Null is the refusal: one crystal short, the slot stays undrawn and the balance untouched.
    EXPECT_EQ(shop->getShopEquip(slot, ModShopData::crystalDraw), nullptr);
    EXPECT_FALSE(slot->saveData->isGet);
    EXPECT_EQ(rec().crystalNum, TConstant::shopEquipGetCrystal - 1);
}

TEST_F(ShopRulesTest, APaidRollNeedsTheGoldAndAFreeOneDoesNot) {
    const int cost = TableData::getTPlayerLevelData(1)->shopRefreshGold;
    rec().goldNum = cost - 1;
    // This copies the pointers, not the slots. A refused roll must leave the same objects in
    // place, and a paid one brings new ones even if their values happen to match.
    const auto slots = rec().shopEquipList;
    const int power = rec().shopEquipPower;
    EXPECT_EQ(shop->refreshShopEquip(false), 1);
    EXPECT_EQ(rec().shopEquipList, slots);
    EXPECT_EQ(rec().shopEquipPower, power);
    EXPECT_EQ(rec().goldNum, cost - 1);

    rec().goldNum = cost;
    EXPECT_EQ(shop->refreshShopEquip(false), 0);
    EXPECT_EQ(rec().goldNum, 0);
    EXPECT_NE(rec().shopEquipList, slots);
    EXPECT_EQ(shop->shopEquipList[0]->saveData, rec().shopEquipList[0]);  // the wrappers hold the saved slots
    // Gold is already 0, so success shows that a free roll asks for none.
    EXPECT_EQ(shop->refreshShopEquip(true), 0);
    EXPECT_EQ(rec().goldNum, 0);
}

TEST_F(ShopRulesTest, CrystalPilesOpenWithTheVideosOfThePeriod) {
    videos(19);
    // The codes are 2 for too few videos, 0 for ready and 1 for already taken. Pile ids count from
    // 1 and the lists from 0, so pile 2 is entry 1.
    EXPECT_EQ(shop->checkShopCrystal(2), 2);  // pile 2 needs 20
    EXPECT_EQ(shop->getShopCrystal(2), nullptr);
    videos(1);
    EXPECT_EQ(shop->checkShopCrystal(2), 0);
    auto reward = shop->getShopCrystal(2);
    ASSERT_TRUE(reward);
    EXPECT_EQ(rec().crystalNum, TableData::getTShopCrystalData(2)->cryNum);
    EXPECT_EQ(shop->checkShopCrystal(2), 1);
    EXPECT_TRUE(rec().shopCrystalGetList[1]);
    EXPECT_TRUE(shop->shopCrystalList[1]->isGet);
    EXPECT_EQ(sentLogs<LogShopGetCrystalPileData>().back()->shopCrystalId, 2);
    EXPECT_EQ(heardCount(EEvent::dayAdsChange), 20);

    videos(11);  // only 30 a day count toward the piles
    // 20 + 11 makes 31, but adsCount stops at 30 while the total goes on.
    EXPECT_EQ(rec().adsCount, 30);
    EXPECT_EQ(rec().totalAdsCount, 31);
}

TEST_F(ShopRulesTest, ThePeriodRestartsAtTheCheckThatFindsItOver) {
    const std::int64_t start = rec().shopCrystalTime;
    // The videos and the taken pile give the restart something to clear.
    videos(25);
    shop->getShopCrystal(1);
    // A period is 604,800 seconds, or seven days. One second before its end, shopTime is 1 and
    // nothing restarts.
    dm.acceptServerTime((start + 604'799) * 1000);
    shop->checkShopCrystalRefreshTime();
    EXPECT_EQ(shop->shopTime, 1);
    EXPECT_EQ(heardCount(EEvent::refreshShopCrystal), 0);

    dm.acceptServerTime((start + 604'800 + 30) * 1000);
    // The first check restarts the period 30 seconds late; the second finds it just begun, hence a
    // single event.
    shop->checkShopCrystalRefreshTime();
    shop->checkShopCrystalRefreshTime();
    EXPECT_EQ(heardCount(EEvent::refreshShopCrystal), 1);
    EXPECT_EQ(rec().shopCrystalTime, start + 604'830);  // now, not the old period's end
    EXPECT_EQ(rec().adsCount, 0);
    EXPECT_EQ(rec().dayAdsCount, 0);
    EXPECT_FALSE(rec().shopCrystalGetList[0]);
    EXPECT_FALSE(shop->shopCrystalList[0]->isGet);
    EXPECT_EQ(shop->shopTime, 604'800);
}

TEST_F(ShopRulesTest, ThePeriodWaitsForTheFirstServerTime) {
    // Cleared first, so that a flag set afterwards can be put down to the check.
    NativeData::isSave = false;
    shop->checkShopCrystalRefreshTime();
    // Without a server time the remainder equals the period's end less 0, and no restart takes
    // place.
    EXPECT_EQ(shop->shopTime, rec().shopCrystalTime + 604'800);
    EXPECT_FALSE(NativeData::isSave);
}

}  // namespace
