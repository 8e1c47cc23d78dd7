/*
 * Covers the reward layer, the top-up layer with its videos, and the daily sign-in. Some tests
 * open a layer straight through the layer manager to feed it chosen data, others tap their way
 * there from the top bar. With videos finishing at once, a single tap on Watch closes the offer,
 * grants the resource and opens the reward layer; with adsFinishAtOnce off, the test has to report
 * the finish itself. The record, the texts on screen and the ad log are then compared.
 */
#include "MainScreenFixture.h"

#include "app/tags/TAds.h"
#include "app/tags/TAudio.h"
#include "app/tags/TLayer.h"
#include "app/tags/TState.h"
#include "data/tables/TConstant.h"
#include "data/tables/progress/EResType.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "screens/common/RewardLayer.h"
#include "screens/common/SignLayer.h"

using namespace screentest;

namespace {

const std::string kReward = kUi + "RewardLayer/";

class RewardAndSignTest : public MainScreenFixture {
protected:
    // The cast result is dereferenced unchecked, so call this once the reward layer exists.
    RewardLayer& rewardLayer() { return *dynamic_cast<RewardLayer*>(Game::uiMgr->getLayer(TLayer::RewardLayer)); }
    void showReward(std::vector<ItemDataPtr> items) {
        Game::uiMgr->openLayer(TLayer::RewardLayer, 1, RewardData::create("恭喜获得奖励！", std::move(items)));
    }
    float gridHeight() { return d.find(kReward + "Scroll/Content")->getComponent<engine::UiRect>()->size.y; }
    // Returns without settling, so a test that goes on to tap inside the offer settles first.
    void openTopUp(EResType type) { tap(kMain + "Top/" + std::string(type == EResType::gold ? "Gold" : type == EResType::crystal ? "Crystal" : "Power") + "/Add"); }
    std::string topUp(const char* part) { return text(kUi + "AddResLayer/" + part); }
};

}  // namespace

TEST_F(RewardAndSignTest, TheRewardGridGrowsARowPerSixItemsAndStartsAtTheTop) {
    enterMain();
    // The height is 10 plus 96 for each row of six, with one row as the minimum: 0 and 6 items
    // give 106, 7 give 202 and 13 give 298.
    for (auto [count, height] : std::vector<std::pair<int, float>>{{0, 106}, {1, 106}, {6, 106}, {7, 202}, {13, 298}}) {
        std::vector<ItemDataPtr> items;
        for (int i = 0; i < count; ++i) items.push_back(ItemData::createRes(1, 10 + i));
        showReward(items);
        EXPECT_EQ(rewardLayer().rewardList().size(), static_cast<std::size_t>(count));
        // Counts rise from round to round, so icons left over would show up here: after the round
        // with 1 item, the round with 6 would find 7.
        EXPECT_EQ(d.childNames(kReward + "Scroll/Content", true).size(), static_cast<std::size_t>(count))
            << "the icons of the last showing went back to the pool";
        EXPECT_FLOAT_EQ(gridHeight(), height) << count << " items";
        // A vertical position of 1 is the top of the scroll range.
        EXPECT_FLOAT_EQ(d.find(kReward + "Scroll")->getComponent<engine::ScrollView>()->normalizedPosition().y, 1.0f);
        Game::uiMgr->closeLayer(TLayer::RewardLayer);
    }
    EXPECT_EQ(h.oneShots().front(), TAudio::ui_reward);
}

TEST_F(RewardAndSignTest, AnItemIconShowsItsCountExceptForEquipmentAndOpensTheMatchingCard) {
    enterMain();
    // The order matters below: the resource is RewardUnit_0, the equipment 1, the material 2 and
    // the service item 3.
    showReward({ItemData::createRes(2, 300), ItemData::createEquip(11102, 3), ItemData::createMaterial(101, 5),
                ItemData::createServer(1, 1)});
    settle();
    const std::string res = kReward + "Scroll/Content/RewardUnit_0/", equip = kReward + "Scroll/Content/RewardUnit_1/";
    EXPECT_EQ(text(res + "Num"), "300");
    EXPECT_TRUE(shown(res + "Num"));
    EXPECT_FALSE(shown(equip + "Num"));
    EXPECT_EQ(d.sprite(equip + "Quality"), TableData::getTQualityData(3)->image);
    EXPECT_EQ(d.sprite(equip + "Icon"), "equip_11102");

    // The path ends in a slash for its children; cutting it off names the icon itself.
    tap(equip.substr(0, equip.size() - 1));
    ASSERT_TRUE(layerOpen(TLayer::ShowEquipLayer));
    EXPECT_EQ(layerZ(TLayer::ShowEquipLayer), 5);
    Game::uiMgr->closeLayer(TLayer::ShowEquipLayer);
    tap(kReward + "Scroll/Content/RewardUnit_2");
    ASSERT_TRUE(layerOpen(TLayer::MaterialLayer));
    EXPECT_EQ(layerZ(TLayer::MaterialLayer), 5);
    Game::uiMgr->closeLayer(TLayer::MaterialLayer);

    // A service item opens nothing and makes no sound.
    d.steps(4);
    const std::size_t sounds = h.oneShots().size();
    tap(kReward + "Scroll/Content/RewardUnit_3");
    EXPECT_EQ(h.oneShots().size(), sounds);
    // The one remaining layer is the reward layer, so no card opened.
    EXPECT_EQ(Game::uiMgr->getActiveLayerCount(), 1);
}

TEST_F(RewardAndSignTest, EachTopUpShowsItsAmountAndTodaysVideosAndGrantsAfterItsVideo) {
    // Two gold videos already used leave 3 of 5, and 88 power plus the 5 of its video makes 93,
    // past the cap of 90.
    enterMain([](NativeData& r) {
        r.playerLevel = 4;
        r.dayAdsGoldCount = 2;
        r.powerNum = 88;
    });
    // The title is an id for textOf, and ads is the name the platform is expected to be asked for.
    struct Case {
        EResType type;
        int title;
        std::string amount, day, ads;
    };
    // The gold amount depends on the player's level, so it is read from the table row of level 4.
    const std::string gold = std::to_string(TableData::getTPlayerLevelData(4)->addGold);
    for (const Case& c : {Case{EResType::gold, 70, gold, "(今日次数：3/5)", TAds::addGold},
                          Case{EResType::crystal, 71, "200", "(今日次数：5/5)", TAds::addCrystal},
                          Case{EResType::power, 69, "5", "(今日次数：5/5)", TAds::addPower}}) {
        openTopUp(c.type);
        ASSERT_TRUE(layerOpen(TLayer::AddResLayer));
        EXPECT_EQ(layerZ(TLayer::AddResLayer), 1);
        EXPECT_EQ(topUp("Title/TitleText"), textOf(c.title));
        EXPECT_EQ(topUp("Num"), c.amount);
        EXPECT_EQ(topUp("Day"), c.day);
        EXPECT_EQ(d.sprite(kUi + "AddResLayer/Res"), TableData::getTResData(static_cast<int>(c.type))->icon);
        settle();
        tap(kUi + "AddResLayer/Watch");
        EXPECT_EQ(adsRequested.back(), c.ads);
        // No step lies between the tap and these checks: closing, granting and showing the reward
        // all happen inside the tap.
        EXPECT_FALSE(layerOpen(TLayer::AddResLayer));
        ASSERT_TRUE(layerOpen(TLayer::RewardLayer));
        EXPECT_EQ(layerZ(TLayer::RewardLayer), 3);
        // A resource item's id is the numeric value of its EResType.
        EXPECT_EQ(rewardLayer().rewardData->rewardList.at(0)->id, static_cast<int>(c.type));
        Game::uiMgr->closeLayer(TLayer::RewardLayer);
        d.steps(4);
    }
    EXPECT_EQ(rec().dayAdsGoldCount, 3);
    EXPECT_EQ(rec().powerNum, 93) << "a power video may go above the cap";
    EXPECT_EQ(text(kMain + "Top/Power/Text"), "93/90");
    EXPECT_EQ(text(kMain + "Top/Crystal/Text"), "200");
    // Each video finished inside its request: finish, then start.
    EXPECT_EQ(adsLog().at(0), TAds::addGold + " " + TState::finish);
    EXPECT_EQ(adsLog().at(1), TAds::addGold + " " + TState::start);
}

TEST_F(RewardAndSignTest, AtTodaysCapTheTopUpOnlyTipsAndAVideoFinishingLaterStillGrantsOnce) {
    enterMain([](NativeData& r) { r.dayAdsGoldCount = TConstant::dayAdsGoldCount; });
    openTopUp(EResType::gold);
    EXPECT_EQ(topUp("Day"), "(今日次数：0/5)");
    settle();
    tap(kUi + "AddResLayer/Watch");
    EXPECT_EQ(lastTip(), textOf(62));
    // The cap is checked before a video is requested, so the platform was never asked.
    EXPECT_TRUE(adsRequested.empty());
    Game::uiMgr->closeLayer(TLayer::AddResLayer);

    // A video that reports back a few frames after its request (a device).
    adsFinishAtOnce = false;
    openTopUp(EResType::crystal);
    settle();
    tap(kUi + "AddResLayer/Watch");
    // Until the finish is reported the offer stays open and nothing is granted.
    EXPECT_TRUE(layerOpen(TLayer::AddResLayer));
    EXPECT_EQ(rec().crystalNum, 0);
    d.steps(3);
    ScreenPlatform::finishAds(adsRequested.back());
    EXPECT_EQ(rec().crystalNum, 200);
    EXPECT_EQ(rec().dayAdsCrystalCount, 1);
    ScreenPlatform::finishAds(TAds::addCrystal);  // the layer has closed: nothing more
    EXPECT_EQ(rec().crystalNum, 200);
}

TEST_F(RewardAndSignTest, ATopUpOpenedForNoResourceClosesAgainAtOnce) {
    enterMain();
    // Opened through the manager because the top bar's buttons offer gold, crystal and power, none
    // of which is this value.
    Game::uiMgr->openLayer(TLayer::AddResLayer, 1, BaseData::createInt(4));
    EXPECT_FALSE(layerOpen(TLayer::AddResLayer));
    EXPECT_EQ(engine::Log::count(engine::LogKind::Error), 1u);
}

TEST_F(RewardAndSignTest, SigningGrantsTheNextDayOnceAndRedrawsTheCells) {
    // Here isSign being true means that a sign-in is still waiting: it lights the red mark and
    // turns false once the day is taken. With signDay at 6, the next day is the seventh.
    enterMain([](NativeData& r) {
        r.signDay = 6;
        r.isSign = true;
    });
    Game::dataMgr->acceptServerTime(kServerTime);
    tap(kMain + "Top/Head");
    settle();
    ASSERT_TRUE(layerOpen(TLayer::PlayerInfoLayer));
    EXPECT_TRUE(shown(kUi + "PlayerInfoLayer/Sign/Red"));
    tap(kUi + "PlayerInfoLayer/Sign");
    ASSERT_TRUE(layerOpen(TLayer::SignLayer));
    EXPECT_EQ(layerZ(TLayer::SignLayer), 2);
    settle();
    const std::string day7 = kUi + "SignLayer/Days/Day7/";
    EXPECT_EQ(text(day7 + "Title"), "第七天");
    EXPECT_EQ(d.childNames(day7 + "Rewards", true).size(), 3u);
    EXPECT_TRUE(shown(day7 + "Active"));
    EXPECT_TRUE(shown(kUi + "SignLayer/Days/Day6/Got"));
    EXPECT_TRUE(shown(kUi + "SignLayer/SignBtn"));

    // Taken before the tap so that the grant is measured as a difference of 500.
    const int crystals = rec().crystalNum;
    tap(kUi + "SignLayer/SignBtn");
    EXPECT_EQ(rec().signDay, 7);
    EXPECT_FALSE(rec().isSign);
    EXPECT_EQ(rec().crystalNum, crystals + 500);
    ASSERT_TRUE(layerOpen(TLayer::RewardLayer));
    EXPECT_EQ(layerZ(TLayer::RewardLayer), 3);
    EXPECT_EQ(rewardLayer().rewardData->rewardList.size(), 3u);
    EXPECT_NE(rewardLayer().rewardData->rewardList.at(2)->type, 4) << "the tool became a concrete item";
    EXPECT_TRUE(shown(day7 + "Got"));
    EXPECT_FALSE(shown(day7 + "Active"));
    EXPECT_FALSE(shown(kUi + "SignLayer/SignBtn"));
    EXPECT_TRUE(shown(kUi + "SignLayer/Signed"));
    EXPECT_FALSE(shown(kUi + "PlayerInfoLayer/Sign/Red")) << "the open profile follows the sign-in";
    EXPECT_FALSE(shown(kMain + "Top/Head/Red"));

    // The reward layer lies at 3, above the sign-in layer at 2, and is closed before the next tap
    // there.
    Game::uiMgr->closeLayer(TLayer::RewardLayer);
    tap(kUi + "SignLayer/Signed");
    EXPECT_EQ(lastTip(), textOf(74));
    // Tapping the signed button gives a tip and leaves the day count as it was, so a day cannot be
    // taken twice.
    EXPECT_EQ(rec().signDay, 7);
}
