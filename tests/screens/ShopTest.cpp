/*
 * Plays the shop page on a whole main screen, tapping its buttons and reading back labels, pop-ups
 * and the player's record. Most tests prepare the record, enter the page, tap a draw button and
 * note the slot it will land on, then step frames through the highlight's jumps and one more for
 * the award. The rest cover the slot refresh, the epic rate, the crystal piles, the period line
 * and the tab's red dot. Record and scene are shared through the fixture, so values needed for
 * comparison are read before the step that changes them.
 */
#include "MainScreenFixture.h"

#include "app/tags/TAds.h"
#include "app/tags/TAudio.h"
#include "app/tags/TLayer.h"
#include "app/tags/TState.h"
#include "app/util/DataTool.h"
#include "data/tables/TConstant.h"
#include "engine/store/SqliteSaveStore.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "screens/common/AddResLayer.h"
#include "screens/common/RewardLayer.h"
#include "screens/shop/ShopMod.h"

using namespace screentest;

namespace {

const std::string kShop = kMain + "Pages/Shop/Scroll/Content/";
const std::string kEquip = kShop + "Equip/";

class ShopTest : public MainScreenFixture {
protected:
    // Looked up afresh on each call, so a test that goes through a battle and back holds no page
    // from before it. The dereference needs a live main scene.
    ShopMod& shop() { return *dynamic_cast<ShopMod*>(Game::mainScene->page(EPageType::shop)); }
    ShopEquipMod& lottery() { return *shop().equipMod; }
    std::vector<std::shared_ptr<SaveShopEquipData>>& slots() { return rec().shopEquipList; }
    // Works from the slots as they stand now, so tests read it before the award marks the target
    // as drawn; read afterwards it would answer for a different set of open slots.
    int landing() { return ModShopData::landingIndex(slots(), rec().shopEquipPower); }
    int bagPieces() { return static_cast<int>(Game::dataMgr->modRoleData->equipBagList.size()); }

    // Enters on the shop page with the slots drawn as `taken` says (the rest open).
    void enterShop(const std::function<void(NativeData&)>& prepare = {}, std::vector<int> taken = {}) {
        // `taken` is applied before `prepare`, so `prepare` sees those marks and may override
        // them. Both run on the record before the page opens, which makes the first labels drawn
        // already reflect them. Indexes in `taken` go unchecked and must name existing slots.
        enterMain([&](NativeData& r) {
            for (int i : taken) r.shopEquipList[static_cast<std::size_t>(i)]->isGet = true;
            if (prepare) prepare(r);
        });
        openPage("Shop");
    }
    // Steps until the running draw has made every jump (the award comes one frame later).
    void runJumps() {
        const int jumps = rec().shopEquipPower;
        // A failed ASSERT here leaves only this helper; the calling test goes on. The limit of
        // 2000 ends the wait if the jumps stall. Callers add one `d.step()` of their own to see
        // the award.
        ASSERT_TRUE(d.runUntil([&] { return lottery().jumpCount >= jumps; }, 2000));
    }
    void scrollToPiles() { d.find(kMain + "Pages/Shop/Scroll")->getComponent<engine::ScrollView>()->setNormalizedPosition({0, 0}); }
    // Zero-based, so `pile(0)` is the one the comments call pile 1. The path comes from the live
    // item rather than a fixed name, and `at` throws on an index beyond the list.
    std::string pile(int index) {
        return shop().cryMod->cryList().items().at(static_cast<std::size_t>(index))->object().path() + "/";
    }
    std::string openAddResTitle() { return text(kUi + "AddResLayer/Title/TitleText"); }

    // A free (or video) draw begun two seconds before midnight, with the server's time of the
    // new day arriving while its highlight runs.
    void drawAcrossMidnight(bool freeDraw) {
        // `kServerTime` is noon in that zone, so twelve hours in milliseconds reach midnight.
        constexpr std::int64_t kMidnight = kServerTime + 12 * 3600 * 1000;  // in the tests' time zone
        enterShop([&](NativeData& r) {
            r.isDayFreeEquip = freeDraw;
            // Not zero, so the reset to 0 can be told apart from a count that never changed, and a
            // draw charged to the new day would show as 1.
            r.dayAdvEquipCount = 4;
            r.dateList = {2026, 3, 2};  // reset today already
        });
        // The clock must stand before midnight when the draw begins; the second time, three
        // seconds later, then falls on the next day.
        ASSERT_EQ(Game::dataMgr->acceptServerTime(kMidnight - 2000), DataMgr::ServerTimeUpdate::applied);
        tap(kEquip + "Draw");
        ASSERT_TRUE(lottery().isRun);
        ASSERT_EQ(lottery().getType, freeDraw ? ModShopData::freeDraw : ModShopData::videoDraw);
        // Taken before the day changes, so the award is checked against the slot the draw was
        // heading for at its start.
        const int target = landing();
        d.steps(5);
        ASSERT_EQ(Game::dataMgr->acceptServerTime(kMidnight + 1000), DataMgr::ServerTimeUpdate::applied);
        ASSERT_EQ(rec().dayAdvEquipCount, 0) << "the daily reset came";
        runJumps();
        d.step();

        EXPECT_TRUE(slots()[static_cast<std::size_t>(target)]->isGet);
        EXPECT_TRUE(layerOpen(TLayer::RewardLayer));
        // Holds in both cases: a free draw landing now must not use up the new day's free one, and
        // a video draw must not raise the new count, so the label still offers 10 of 10.
        EXPECT_TRUE(rec().isDayFreeEquip);
        EXPECT_EQ(rec().dayAdvEquipCount, 0);
        EXPECT_TRUE(shown(kEquip + "Draw/Red"));
        EXPECT_EQ(text(kEquip + "Day"), "(今日次数：10/10)");
    }
};

}  // namespace

// The page scrolls under a finger dragged from anywhere on it, not only from a button or card.
TEST_F(ShopTest, ThePageScrollsFromItsTitlesAndPanelsToo) {
    enterShop();
    auto* scroll = d.find(kMain + "Pages/Shop/Scroll")->getComponent<engine::ScrollView>();
    for (const std::string& spot : {kEquip + "Title", kEquip + "Day", kShop + "Crystal/Title"}) {
        SCOPED_TRACE(spot);
        // Back to the start for each spot; otherwise the drag from the previous spot would already
        // satisfy the check below.
        scroll->setNormalizedPosition({0, 1});
        const auto at = d.rect(spot);
        ASSERT_TRUE(at);
        const engine::Vec2 from = at->center();
        d.pointerDown(from);
        // Four moves of 40 carry the pointer 160 along y. Each spot is a title or label, so the
        // drag has to reach the scroll view through something that is not a button.
        for (int i = 1; i <= 4; ++i) d.pointerMove({from.x, from.y + 40.0f * i});
        d.pointerUp({from.x, from.y + 160.0f});
        EXPECT_LT(scroll->normalizedPosition().y, 1.0f);
    }
}

TEST_F(ShopTest, TheFreeDrawsHighlightJumpsToTheRolledSlotAndAwardsItTheFrameAfter) {
    enterShop([](NativeData& r) { r.isDayFreeEquip = true; }, {3, 7});
    // Predicted before the tap, so the landing is compared with a value the running draw had no
    // part in.
    const int target = landing();
    const int jumps = rec().shopEquipPower;
    // The highlight begins on the slot marked as selected in the record, or on cell 0 if none is.
    const int startAt = [&] {
        for (int i = 0; i < 10; ++i)
            if (slots()[static_cast<std::size_t>(i)]->isSelect) return i;
        return 0;
    }();
    EXPECT_TRUE(shown(kEquip + "Draw/Red"));
    EXPECT_TRUE(shown(kEquip + "Cells/Cell" + std::to_string(startAt) + "/Select"));
    listen(EEvent::getFreeEquip);
    const int pieces = bagPieces();

    tap(kEquip + "Draw");
    ASSERT_TRUE(lottery().isRun);
    int lastCell = lottery().nowIndex;
    std::vector<int> visited;
    while (lottery().jumpCount < jumps) {
        d.step();
        // Only changes of cell are recorded. The later check that `visited` has exactly `jumps`
        // entries therefore also shows that no step made two jumps at once and no jump stayed on
        // its cell.
        if (lottery().nowIndex != lastCell) {
            lastCell = lottery().nowIndex;
            visited.push_back(lastCell);
            EXPECT_TRUE(shown(kEquip + "Cells/Cell" + std::to_string(lastCell) + "/Select"));
        }
    }
    EXPECT_EQ(static_cast<int>(visited.size()), jumps);
    EXPECT_EQ(std::count(visited.begin(), visited.end(), 3) + std::count(visited.begin(), visited.end(), 7), 0)
        << "the highlight never rests on a drawn slot";
    EXPECT_EQ(lottery().nowIndex, target);
    EXPECT_FALSE(slots()[static_cast<std::size_t>(target)]->isGet) << "awarded one frame after the last jump";

    d.step();
    EXPECT_FALSE(lottery().isRun);
    EXPECT_TRUE(slots()[static_cast<std::size_t>(target)]->isGet);
    EXPECT_TRUE(slots()[static_cast<std::size_t>(target)]->isSelect);
    EXPECT_FALSE(rec().isDayFreeEquip);
    EXPECT_EQ(bagPieces(), pieces + 1);
    EXPECT_EQ(heardCount(EEvent::getFreeEquip), 1);
    ASSERT_TRUE(layerOpen(TLayer::RewardLayer));
    EXPECT_EQ(layerZ(TLayer::RewardLayer), 1);
    auto* reward = dynamic_cast<RewardLayer*>(Game::uiMgr->getLayer(TLayer::RewardLayer));
    ASSERT_EQ(reward->rewardData->rewardList.size(), 1u);
    EXPECT_EQ(reward->rewardData->rewardList[0]->id, slots()[static_cast<std::size_t>(target)]->id);
    EXPECT_TRUE(shown(kEquip + "Cells/Cell" + std::to_string(target) + "/Got"));
    EXPECT_FALSE(shown(kEquip + "Draw/Red"));
    // With the free draw spent, the same button turns into the video draw, and the count of videos
    // left appears.
    EXPECT_TRUE(shown(kEquip + "Day"));
    EXPECT_TRUE(shown(kEquip + "Draw/Video"));
}

TEST_F(ShopTest, AVideoDrawStartsOnlyOnItsOwnVideoAndCountsIt) {
    enterShop([](NativeData& r) {
        r.isDayFreeEquip = false;
        // The label shows what is left: 10 - 3 = 7.
        r.dayAdvEquipCount = 3;
    });
    EXPECT_EQ(text(kEquip + "Day"), "(今日次数：7/10)");
    ScreenPlatform::finishAds(TAds::addGold);
    EXPECT_FALSE(lottery().isRun) << "another placement's video starts no draw";

    tap(kEquip + "Draw");
    // The video asked for finishes within the tap, so the draw is already running on the next
    // line.
    EXPECT_EQ(adsRequested, (std::vector<std::string>{TAds::getEquip}));
    ASSERT_TRUE(lottery().isRun);
    EXPECT_EQ(lottery().getType, ModShopData::videoDraw);
    const int target = landing();
    runJumps();
    d.step();
    EXPECT_TRUE(slots()[static_cast<std::size_t>(target)]->isGet);
    EXPECT_EQ(rec().dayAdvEquipCount, 4);
    EXPECT_FALSE(rec().isDayFreeEquip);
    EXPECT_EQ(adsLog(), (std::vector<std::string>{TAds::getEquip + " " + TState::finish, TAds::getEquip + " " + TState::start}));

    // At the daily limit the tap gives a tip and asks for no video, so the number of requests
    // stays at one.
    rec().dayAdvEquipCount = TConstant::dayAdsEquipCount;
    Game::uiMgr->closeLayer(TLayer::RewardLayer);
    tap(kEquip + "Draw");
    EXPECT_EQ(lastTip(), textOf(62));
    EXPECT_EQ(adsRequested.size(), 1u);
}

TEST_F(ShopTest, TheCrystalDrawPaysWhenItLandsAndOffersATopUpWhenShort) {
    enterShop([](NativeData& r) { r.crystalNum = 250; });
    tap(kEquip + "Crystal");
    ASSERT_TRUE(lottery().isRun);
    EXPECT_EQ(rec().crystalNum, 250) << "nothing is paid while the highlight runs";
    runJumps();
    d.step();
    // The draw costs 200, taken at landing: 250 - 200 = 50. That is too little for the second tap
    // below.
    EXPECT_EQ(rec().crystalNum, 50);
    EXPECT_EQ(text(kMain + "Top/Crystal/Text"), "50");
    Game::uiMgr->closeLayer(TLayer::RewardLayer);

    // Short of crystals: the top-up while today's crystal videos last, else the tip.
    tap(kEquip + "Crystal");
    EXPECT_FALSE(lottery().isRun);
    ASSERT_TRUE(layerOpen(TLayer::AddResLayer));
    EXPECT_EQ(layerZ(TLayer::AddResLayer), 1);
    EXPECT_EQ(openAddResTitle(), textOf(71));
    Game::uiMgr->closeLayer(TLayer::AddResLayer);
    // With today's crystal videos used up a top-up could give nothing, so the same shortage ends
    // in a tip.
    rec().dayAdsCrystalCount = TConstant::dayAdsCrystalCount;
    tap(kEquip + "Crystal");
    EXPECT_FALSE(layerOpen(TLayer::AddResLayer));
    EXPECT_EQ(lastTip(), textOf(25));
}

TEST_F(ShopTest, CrystalsSpentWhileTheHighlightRunsCancelTheDrawWithoutCharging) {
    // Exactly the price, which is enough to start. The balance is looked at again on landing,
    // where 150 no longer covers 200, so neither the crystals nor the slot change.
    enterShop([](NativeData& r) { r.crystalNum = 200; });
    tap(kEquip + "Crystal");
    const int target = landing();
    rec().crystalNum = 150;  // spent on another page meanwhile
    runJumps();
    d.step();
    EXPECT_FALSE(lottery().isRun);
    EXPECT_EQ(rec().crystalNum, 150);
    EXPECT_FALSE(slots()[static_cast<std::size_t>(target)]->isGet);
    EXPECT_FALSE(layerOpen(TLayer::RewardLayer));
    EXPECT_TRUE(layerOpen(TLayer::AddResLayer)) << "the crystal shortage offer instead";
}

TEST_F(ShopTest, TheLastOpenSlotIsAwardedAtOnceAndWithAllDrawnTheRefreshIsFree) {
    // Leaves slot 7 as the only open one. With nowhere to jump, the draw skips the highlight and
    // its sound and awards within the tap.
    enterShop([](NativeData& r) { r.isDayFreeEquip = true; }, {0, 1, 2, 3, 4, 5, 6, 8, 9});
    listen(EEvent::shopRefresh);
    tap(kEquip + "Draw");
    EXPECT_FALSE(lottery().isRun);
    EXPECT_TRUE(slots()[7]->isGet);
    EXPECT_TRUE(layerOpen(TLayer::RewardLayer));
    const auto sounds = h.oneShots();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), TAudio::ui_lottery), 0);
    Game::uiMgr->closeLayer(TLayer::RewardLayer);

    tap(kEquip + "Draw");
    EXPECT_EQ(lastTip(), textOf(81));
    // More than enough crystals, so the tip that follows comes from the lack of open slots and not
    // from a shortage.
    rec().crystalNum = 1000;
    tap(kEquip + "Crystal");
    EXPECT_EQ(lastTip(), textOf(81));
    EXPECT_FALSE(lottery().isRun);

    const int gold = rec().goldNum;
    tap(kEquip + "Refresh");
    // With every slot drawn the refresh asks for no confirmation and takes no gold; the paid
    // refresh in the next test goes through `ShopRefreshLayer` first.
    EXPECT_FALSE(layerOpen(TLayer::ShopRefreshLayer));
    EXPECT_EQ(rec().goldNum, gold);
    EXPECT_EQ(heardCount(EEvent::shopRefresh), 1);
    EXPECT_EQ(std::count_if(slots().begin(), slots().end(), [](const auto& s) { return s->isGet; }), 0);
    EXPECT_FALSE(shown(kEquip + "Cells/Cell7/Got"));
}

TEST_F(ShopTest, APaidRefreshTakesTheLevelsPriceOrOffersGoldWhenShort) {
    // One drawn slot of ten, so the refresh is not free, and no gold, so the price cannot be met.
    enterShop([](NativeData& r) { r.goldNum = 0; }, {2});
    const int price = TableData::getTPlayerLevelData(rec().playerLevel)->shopRefreshGold;
    tap(kEquip + "Refresh");
    ASSERT_TRUE(layerOpen(TLayer::ShopRefreshLayer));
    EXPECT_EQ(text(kUi + "ShopRefreshLayer/Price/Text"), std::to_string(price));
    settle();
    tap(kUi + "ShopRefreshLayer/Refresh");
    ASSERT_TRUE(layerOpen(TLayer::AddResLayer));
    // One above the 1 seen when this pop-up opens straight over the page, because the refresh
    // dialog lies between them.
    EXPECT_EQ(layerZ(TLayer::AddResLayer), 2);
    EXPECT_EQ(openAddResTitle(), textOf(70));
    EXPECT_TRUE(slots()[2]->isGet) << "nothing rolled";
    Game::uiMgr->closeLayer(TLayer::AddResLayer);

    rec().dayAdsGoldCount = TConstant::dayAdsGoldCount;
    // The dialog stayed open under the gold offer, so its button can be tapped again. It closes
    // only once the price is paid, further down.
    tap(kUi + "ShopRefreshLayer/Refresh");
    EXPECT_EQ(lastTip(), textOf(20));

    // Seven over the price, so the remainder shows that exactly the price was taken.
    rec().goldNum = price + 7;
    tap(kUi + "ShopRefreshLayer/Refresh");
    EXPECT_FALSE(layerOpen(TLayer::ShopRefreshLayer));
    EXPECT_EQ(rec().goldNum, 7);
    EXPECT_FALSE(slots()[2]->isGet);
    EXPECT_EQ(text(kMain + "Top/Gold/Text"), "7");
}

TEST_F(ShopTest, TheEpicRateIsTheEpicShareOfTheOpenSlotsRoundedHalfToEven) {
    auto slotsOf = [](int open, int epic, int drawn) {
        std::vector<std::shared_ptr<SaveShopEquipData>> list;
        for (int i = 0; i < open; ++i) list.push_back(SaveShopEquipData::create(11102, i < epic ? 4 : 2, false));
        // Drawn slots are all epic here, so counting them by mistake would shift the result: 3
        // open with 2 epic and 7 drawn must give 67, not the 90 of 9 in 10.
        for (int i = 0; i < drawn; ++i) list.push_back(SaveShopEquipData::create(11102, 4, true));
        return list;
    };
    struct Case {
        int open, epic, drawn, percent;
    };
    // The halves show the rounding: 1 of 8 is 12.5 and goes down to the even 12, while 3 of 8 is
    // 37.5 and goes up to the even 38. With no open slot the rate is 0 and nothing is divided by
    // zero.
    for (const Case& c : {Case{8, 1, 2, 12}, Case{8, 3, 2, 38}, Case{10, 1, 0, 10}, Case{3, 2, 7, 67}, Case{0, 0, 10, 0}})
        EXPECT_EQ(ShopEquipMod::epicRate(slotsOf(c.open, c.epic, c.drawn)), c.percent) << c.open << " open, " << c.epic << " epic";

    enterShop();
    EXPECT_EQ(text(kEquip + "Rate"), "当前史诗装备概率：" + std::to_string(ShopEquipMod::epicRate(slots())) + "%");
}

TEST_F(ShopTest, AVideoDrawCutOffByABattleIsAwardedAtOnceAndACrystalDrawCutOffCostsNothing) {
    enterShop([](NativeData& r) {
        r.isDayFreeEquip = false;
        r.crystalNum = 500;
        r.powerNum = 50;
    });
    tap(kEquip + "Draw");
    const int videoTarget = landing();
    const int pieces = bagPieces();
    // Far enough to be under way but short of the last jump; the two asserts confirm it, since a
    // finished draw would leave nothing to cut off.
    d.steps(5);
    ASSERT_TRUE(lottery().isRun);
    ASSERT_LT(lottery().jumpCount, rec().shopEquipPower);
    // The run waits while the page is hidden; the battle begins from the adventure page.
    openPage("Adventure");
    const int jumpsSoFar = lottery().jumpCount;
    d.steps(10);
    EXPECT_EQ(lottery().jumpCount, jumpsSoFar);
    tap(kMain + "Pages/Adventure/Normal/Begin");
    // Awarded by the start of the battle itself, though the jumps never finished: the video has
    // been watched and cannot be given back.
    EXPECT_TRUE(slots()[static_cast<std::size_t>(videoTarget)]->isGet);
    EXPECT_EQ(rec().dayAdvEquipCount, 1);
    EXPECT_EQ(bagPieces(), pieces + 1);
    EXPECT_FALSE(layerOpen(TLayer::RewardLayer)) << "no pop-up over the leaving scene";

    returnFromBattle();
    openPage("Shop");
    tap(kEquip + "Crystal");
    // Worked out anew, as the video draw's slot is now closed.
    const int crystalTarget = landing();
    d.steps(5);
    openPage("Adventure");
    tap(kMain + "Pages/Adventure/Normal/Begin");
    // A crystal draw is paid only on landing, so dropping it leaves all 500 crystals and the slot
    // open. The bag still holds just the one piece from the video draw.
    EXPECT_EQ(rec().crystalNum, 500);
    EXPECT_FALSE(slots()[static_cast<std::size_t>(crystalTarget)]->isGet);
    EXPECT_EQ(bagPieces(), pieces + 1);
}

// The game closes while a video draw's highlight runs: the video was watched, so the draw is in
// the record left on disk.
TEST_F(ShopTest, AVideoDrawCutOffByClosingTheGameIsInTheSavedRecord) {
    enterShop([](NativeData& r) { r.isDayFreeEquip = false; });
    tap(kEquip + "Draw");
    // Target and bag size are kept in locals because the game's record cannot be asked after the
    // shutdown.
    const int target = landing();
    const int pieces = bagPieces();
    d.steps(5);
    ASSERT_TRUE(lottery().isRun);
    ASSERT_EQ(lottery().getType, ModShopData::videoDraw);

    Game::shutdown();
    // A newly opened store reads what reached the disk, so the checks do not lean on anything the
    // closed game held in memory.
    auto stored = engine::SqliteSaveStore::openFromSettings(engine::settings());
    ASSERT_TRUE(stored.store) << stored.error;
    const auto saved = nlohmann::json::parse(*stored.store->load(NativeData::kSaveKey).text);
    EXPECT_TRUE(saved["shopEquipList"][static_cast<std::size_t>(target)]["isGet"].get<bool>());
    EXPECT_EQ(saved["dayAdvEquipCount"], 1);
    EXPECT_EQ(saved["equipBagList"].size(), static_cast<std::size_t>(pieces + 1));
}

// A free draw lands while the player looks at a crystal pile's reward and the card of its
// icon: the draw's pop-up waits behind them and opens as the pile's pop-up closes, which must
// not take the new showing's icons with it.
TEST_F(ShopTest, ADrawLandingBehindAPilesRewardShowsItsPieceWhenThatRewardCloses) {
    enterShop([](NativeData& r) {
        r.isDayFreeEquip = true;
        // Five videos are what the first pile needs, so it can be claimed while the highlight is
        // still running.
        r.adsCount = 5;
    });
    tap(kEquip + "Draw");
    ASSERT_TRUE(lottery().isRun);
    scrollToPiles();
    tap(pile(0));
    ASSERT_TRUE(layerOpen(TLayer::RewardLayer));
    settle();
    tap(kUi + "RewardLayer/Scroll/Content/RewardUnit_0");
    ASSERT_TRUE(layerOpen(TLayer::MaterialLayer));
    // The shop page stays shown beneath the pop-ups, so the draw runs on to its landing.
    ASSERT_TRUE(d.runUntil([&] { return !lottery().isRun; }, 2000));
    ASSERT_TRUE(Game::uiMgr->isLayerWaiting(TLayer::RewardLayer));

    // The card lies over the reward and has to go first. Closing the reward then opens the waiting
    // one in the same tap, which is why the layer counts as open again right after `Sure`.
    tap(kUi + "MaterialLayer/Close");
    settle();
    tap(kUi + "RewardLayer/Sure");
    ASSERT_TRUE(layerOpen(TLayer::RewardLayer));
    auto& layer = *dynamic_cast<RewardLayer*>(Game::uiMgr->getLayer(TLayer::RewardLayer));
    ASSERT_EQ(layer.rewardData->rewardList.size(), 1u);
    EXPECT_EQ(layer.rewardData->rewardList[0]->type, 2) << "the draw's piece";
    EXPECT_EQ(layer.rewardList().size(), 1u);
    // Exactly one icon: two would mean the pile's was left behind, none that closing the first
    // showing removed the new one as well.
    EXPECT_EQ(d.childNames(kUi + "RewardLayer/Scroll/Content", true).size(), 1u) << "the piece's icon";
    tap(kUi + "RewardLayer/Sure");
    EXPECT_FALSE(layerOpen(TLayer::RewardLayer));
    EXPECT_TRUE(d.childNames(kUi + "RewardLayer/Scroll/Content", true).empty());
}

// Midnight comes while the highlight runs: the draw was paid by the day before (its free draw,
// its video), so the new day keeps its own free draw and all its videos.
TEST_F(ShopTest, AFreeDrawRunningAcrossMidnightLeavesTheNewDaysDrawsWhole) { drawAcrossMidnight(true); }
TEST_F(ShopTest, AVideoDrawRunningAcrossMidnightLeavesTheNewDaysDrawsWhole) { drawAcrossMidnight(false); }

TEST_F(ShopTest, CrystalPilesShowTheirProgressAndAreClaimedOncePerPeriod) {
    enterShop([](NativeData& r) {
        r.adsCount = 20;
        r.dayAdsCount = 20;
        r.crystalNum = 0;
    });
    scrollToPiles();
    ASSERT_EQ(shop().cryMod->cryList().size(), 9u);
    EXPECT_EQ(text(kShop + "Crystal/Day"), "每日累计：20/30");
    // Pile 2 needs exactly the 20 videos watched; pile 3 needs 40.
    for (int i : {0, 1}) {
        EXPECT_EQ(text(pile(i) + "Bar/Num"), "可领取");
        EXPECT_TRUE(shown(pile(i) + "Back1"));
        EXPECT_TRUE(shown(pile(i) + "Red"));
    }
    EXPECT_EQ(text(pile(2) + "Bar/Num"), "20/40");
    EXPECT_TRUE(shown(pile(2) + "Back2"));
    EXPECT_FALSE(shown(pile(2) + "Back1"));
    EXPECT_FALSE(shown(pile(2) + "Red"));
    // 20 of 40 fills half the bar, so a width of 100 stands for a full bar of 200.
    EXPECT_FLOAT_EQ(d.find(pile(2) + "Bar/Progress")->getComponent<engine::UiRect>()->size.x, 100.0f);

    tap(pile(0));
    EXPECT_EQ(rec().crystalNum, 400);
    ASSERT_TRUE(layerOpen(TLayer::RewardLayer));
    EXPECT_EQ(layerZ(TLayer::RewardLayer), 1);
    EXPECT_EQ(h.oneShots().back(), TAudio::ui_reward);
    // A claimed pile swaps its bar for the `Got` mark and changes its back, so its three states
    // show as `Back0` claimed, `Back1` claimable and `Back2` still counting.
    EXPECT_TRUE(shown(pile(0) + "Got"));
    EXPECT_FALSE(shown(pile(0) + "Bar"));
    EXPECT_TRUE(shown(pile(0) + "Back0"));
    Game::uiMgr->closeLayer(TLayer::RewardLayer);

    // A second claim and a pile short of videos each answer with their own tip, and the crystals
    // stay at 400.
    tap(pile(0));
    EXPECT_EQ(lastTip(), textOf(43));
    tap(pile(2));
    EXPECT_EQ(lastTip(), textOf(44));
    EXPECT_EQ(rec().crystalNum, 400);
}

TEST_F(ShopTest, ThePeriodLineCountsWholeDaysHoursAndMinutesLeft) {
    enterShop();
    Game::dataMgr->acceptServerTime(kServerTime);
    // The 59 seconds at the end must be dropped: rounding up would turn 3 hours 59 minutes into 4
    // hours.
    const std::int64_t left = 6 * 86400 + 3 * 3600 + 59 * 60 + 59;
    // The record keeps the period's start in seconds, while server time is in milliseconds and the
    // constant in minutes. The start is put back by the part already elapsed, the whole period
    // less `left`.
    rec().shopCrystalTime = kServerTime / 1000 - (TConstant::shopCrystalResetTime * 60 - left);
    d.step();
    EXPECT_EQ(text(kShop + "Crystal/Refresh"), "刷新时间：6天3时59分");
}

TEST_F(ShopTest, BeforeTheFirstServerTimeThePeriodLineCountsOnTheDeviceClock) {
    const std::int64_t period = static_cast<std::int64_t>(TConstant::shopCrystalResetTime) * 60;
    // The spare 30 seconds leave room for the device clock to move on during the test without
    // changing the minute shown.
    const std::int64_t left = 2 * 86400 + 5 * 3600 + 30 * 60 + 30;
    enterShop([&](NativeData& r) {
        r.shopCrystalTime = DataTool::getSecond() - (period - left);
        r.shopCrystalGetList[0] = true;
    });
    // Guards the premise: once a server time has arrived, the line would no longer be counting on
    // the device clock.
    ASSERT_EQ(Game::dataMgr->serverTime, 0);
    EXPECT_EQ(text(kShop + "Crystal/Refresh"), "刷新时间：2天5时30分");
    // Past its end by the device clock: nothing left to count, and nothing restarts.
    rec().shopCrystalTime = DataTool::getSecond() - period - 100;
    d.step();
    EXPECT_EQ(text(kShop + "Crystal/Refresh"), "刷新时间：0天0时0分");
    // The claimed mark survives, so a period that has run out by the device clock alone does not
    // reopen the piles.
    EXPECT_TRUE(rec().shopCrystalGetList[0]);
}

TEST_F(ShopTest, TheShopTabFollowsTheFreeDrawAndTheClaimablePiles) {
    enterShop([](NativeData& r) {
        r.isDayFreeEquip = true;
        // One video short of the first pile, so at first the free draw alone lights the tab, and
        // spending it puts the dot out.
        r.adsCount = 4;
    });
    EXPECT_TRUE(shown(kMain + "Bottom/ShopBtn/Red"));
    tap(kEquip + "Draw");
    runJumps();
    d.step();
    EXPECT_FALSE(shown(kMain + "Bottom/ShopBtn/Red"));
    rec().addAdvCount();  // the fifth video of the period opens pile 1
    // No frame is stepped after the count changes, so the tab and the pile have to react to the
    // call itself.
    EXPECT_TRUE(shown(kMain + "Bottom/ShopBtn/Red"));
    EXPECT_TRUE(shown(pile(0) + "Red"));
}
