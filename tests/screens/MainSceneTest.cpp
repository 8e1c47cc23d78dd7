/*
 * Starts the game through the fixture and checks what the main screen shows and which layers it
 * opens by itself on entry. Tests call enterMain first, mostly with a callback that shapes the
 * player's record before login, then read widgets by their scene path. Later entries go through
 * returnFromBattle, which builds a new main scene on the same player data. A record changed in
 * mid-test is followed by acceptServerTime or by a new entry, and only then are the widgets read.
 */
#include "MainScreenFixture.h"

#include <filesystem>
#include <fstream>

#include "app/ui/Tip.h"
#include "engine/settings/Settings.h"

#include "app/tags/TAudio.h"
#include "app/tags/TEnter.h"
#include "app/tags/TLayer.h"
#include "data/tables/TConstant.h"
#include "screens/common/RewardLayer.h"

using namespace screentest;

namespace {

// Each name serves twice: with "Btn" added it is the button in the bottom bar, and as it stands it
// is the page's object under Pages/. A name must therefore match both.
const char* const kPages[] = {"Shop", "Role", "Adventure", "Skill", "Challenge"};

}  // namespace

TEST_F(MainScreenFixture, AfterLoginTheTopBarShowsTheRecordAndThePageBarSwitchesPages) {
    enterMain([](NativeData& r) {
        r.goldNum = 1234;
        r.crystalNum = 56;
        r.powerNum = 42;
        r.playerLevel = 3;
        r.playerExp = 5000;  // far above the level's need
    });
    EXPECT_EQ(text(kMain + "Top/Gold/Text"), "1234");
    EXPECT_EQ(text(kMain + "Top/Crystal/Text"), "56");
    EXPECT_EQ(text(kMain + "Top/Power/Text"), "42/90");
    EXPECT_EQ(text(kMain + "Top/Head/Level/Text"), "3");
    EXPECT_EQ(text(kMain + "Top/Name"), "冒险者");
    // The bar is drawn by its x scale, so 5000 experience at level 3 must stop at 1 and not
    // stretch the bar past its full length.
    EXPECT_FLOAT_EQ(d.find(kMain + "Top/ExpBack/Exp")->transform().localScale().x, 1.0f);
    EXPECT_EQ(sent<LogEnterGameData>().back()->enterState, TEnter::enterMainScene);

    // Exactly one page shows, and its button carries the highlight.
    for (int shownPage = 0; shownPage < 5; ++shownPage) {
        openPage(kPages[shownPage]);
        for (int p = 0; p < 5; ++p) {
            EXPECT_EQ(shown(kMain + "Pages/" + kPages[p]), p == shownPage) << kPages[shownPage] << " shows " << kPages[p];
            EXPECT_EQ(d.sprite(kMain + "Bottom/" + kPages[p] + "Btn"), p == shownPage ? "page_1" : "page_0");
        }
    }
    EXPECT_EQ(h.oneShots().back(), TAudio::ui_button);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list when there are no errors.
    EXPECT_EQ(engine::Log::count(engine::LogKind::Error), 0u) << logged(engine::LogKind::Error).front();
}

// A layer takes every tap from the frame it opens, while its opening still grows it to full
// size: a tap at the screen's edges does not reach the page bar beneath it.
TEST_F(MainScreenFixture, AnOpeningLayerKeepsTapsAtTheScreensEdgesFromThePageBelow) {
    enterMain();
    openPage("Adventure");
    // No settle() follows, on purpose: it would finish the opening animation, and the layer must
    // still be growing when the edge is tapped.
    tap(kMain + "Top/Head");
    ASSERT_TRUE(layerOpen(TLayer::PlayerInfoLayer));
    const auto tab = d.rect(kMain + "Bottom/ShopBtn");
    ASSERT_TRUE(tab);
    const engine::Vec2 edge{tab->center().x, tab->y + 4.0f};  // the tab's lower edge, by the screen's
    // Raw pointer events are used because tap() fails the test when its widget is not reached, and
    // here the tab must not be reached.
    d.pointerDown(edge);
    d.pointerUp(edge);
    EXPECT_FALSE(shown(kMain + "Pages/Shop"));
    EXPECT_TRUE(shown(kMain + "Pages/Adventure"));
}

TEST_F(MainScreenFixture, ThePowerBarFillsWithTheRegenerationIntervalAndIsFullAtTheCap) {
    enterMain([](NativeData& r) { r.powerNum = 90; });
    d.step();
    EXPECT_FLOAT_EQ(*d.fill(kMain + "Top/Power/BarBack/Bar"), 1.0f);

    rec().powerNum = 80;
    // The record holds seconds while the server time is in milliseconds. The last regeneration is
    // put 150 s back, and the expected fill of 0.25 makes that a quarter of a 600 s interval.
    rec().powerBackTime = kServerTime / 1000 - 150;
    ASSERT_EQ(Game::dataMgr->acceptServerTime(kServerTime), DataMgr::ServerTimeUpdate::applied);
    d.step();
    EXPECT_FLOAT_EQ(*d.fill(kMain + "Top/Power/BarBack/Bar"), 0.25f);
}

TEST_F(MainScreenFixture, TheFirstPageFollowsTheLastBattleAndOnlyTheFirstEntryAfterLoadingSendsTheEnteringRecord) {
    enterMain();
    ASSERT_EQ(sent<LogEnterGameData>().back()->enterState, TEnter::enterMainScene);
    // Counts over the whole run, so the final check of 1 covers the login and all three returns.
    const auto entering = [&] {
        int n = 0;
        for (const auto& r : sent<LogEnterGameData>()) n += r->enterState == TEnter::enterMainScene;
        return n;
    };

    // Only the kind of battle is noted here; the change of scenes is made by returnFromBattle. A
    // tower leads back to Challenge, endless and stage to Adventure.
    Game::dataMgr->enterBattle(eGameType::tower);
    returnFromBattle();
    EXPECT_TRUE(shown(kMain + "Pages/Challenge"));
    EXPECT_FALSE(shown(kMain + "Pages/Adventure"));
    EXPECT_EQ(d.sprite(kMain + "Bottom/ChallengeBtn"), "page_1");
    EXPECT_EQ(d.sprite(kMain + "Bottom/AdventureBtn"), "page_0");

    // Listening starts after the first return, so the count of 1 belongs to the endless return
    // alone.
    listen(EEvent::changePage);
    Game::dataMgr->enterBattle(eGameType::endless);
    returnFromBattle();
    EXPECT_TRUE(shown(kMain + "Pages/Adventure"));
    EXPECT_EQ(heardCount(EEvent::changePage), 1) << "only the entry's own announcement of the page";

    Game::dataMgr->enterBattle(eGameType::stage);
    returnFromBattle();
    EXPECT_TRUE(shown(kMain + "Pages/Adventure"));
    EXPECT_EQ(entering(), 1);
}

TEST_F(MainScreenFixture, OnePendingFirstClearRewardIsGrantedPerEntryAndUnlockedSkillsWaitBehindIt) {
    enterMain([](NativeData& r) {
        // rewardStage climbs by one per entry until it meets maxStage: 2 to 3 at login, 3 to 4 on
        // the next entry, then it stays at 4.
        r.maxStage = 4;
        r.rewardStage = 2;
        r.unlockSkillStage = 4;  // no skills waiting yet
    });
    ASSERT_TRUE(layerOpen(TLayer::RewardLayer));
    // The sibling index equals the z the layer was opened at only because the fixture puts filler
    // children under the UI root first.
    EXPECT_EQ(layerZ(TLayer::RewardLayer), 1);
    auto* layer = dynamic_cast<RewardLayer*>(Game::uiMgr->getLayer(TLayer::RewardLayer));
    EXPECT_EQ(layer->rewardData->title, textOf(29));
    EXPECT_EQ(text(kUi + "RewardLayer/Title/TitleText"), textOf(29));
    EXPECT_EQ(rec().rewardStage, 3);

    // The next entry grants chapter 3; the skills of a newly cleared chapter wait behind it.
    settle();
    tap(kUi + "RewardLayer/Sure");
    // Set before the return because the check runs on entry. It moves from 1 to 2 there, while the
    // layer itself opens only after the reward's Sure is tapped.
    rec().unlockSkillStage = 1;
    returnFromBattle();
    EXPECT_EQ(rec().rewardStage, 4);
    ASSERT_TRUE(layerOpen(TLayer::RewardLayer));
    EXPECT_FALSE(layerOpen(TLayer::UnlockSkillLayer));
    EXPECT_EQ(rec().unlockSkillStage, 2) << "one chapter worked through per check";
    settle();
    tap(kUi + "RewardLayer/Sure");
    EXPECT_TRUE(layerOpen(TLayer::UnlockSkillLayer));
    EXPECT_EQ(layerZ(TLayer::UnlockSkillLayer), 1);

    // Nothing is pending any more.
    Game::uiMgr->closeLayer(TLayer::UnlockSkillLayer);
    // One check worked through a single chapter, so 2 would still leave chapters pending below
    // maxStage 4. Setting it to 4 clears them for the last entry.
    rec().unlockSkillStage = 4;
    returnFromBattle();
    EXPECT_FALSE(layerOpen(TLayer::RewardLayer));
    EXPECT_EQ(rec().rewardStage, 4);
}

// A record first loaded by a new version of the game (the load raises the flag) offers the update
// notice once, on the first entry.
TEST_F(MainScreenFixture, TheUpdateNoticeOpensOnTheFirstEntryAfterAnUpdateAndNeverAgain) {
    enterMain([](NativeData& r) { r.showNotice = true; });
    ASSERT_TRUE(layerOpen(TLayer::NoticeLayer));
    EXPECT_EQ(layerZ(TLayer::NoticeLayer), 1);
    // The flag is cleared as soon as the notice opens, not when it is closed, which keeps the next
    // entry from offering it again.
    EXPECT_FALSE(rec().showNotice);
    settle();
    tap(kUi + "NoticeLayer/Close");
    settle();
    EXPECT_FALSE(layerOpen(TLayer::NoticeLayer));
    returnFromBattle();
    EXPECT_FALSE(layerOpen(TLayer::NoticeLayer));
}

TEST_F(MainScreenFixture, TheShopTabIsLitByTodaysFreeDrawEvenWithoutAClaimablePile) {
    enterMain([](NativeData& r) {
        r.isDayFreeEquip = true;
        r.adsCount = 0;
    });
    EXPECT_TRUE(shown(kMain + "Bottom/ShopBtn/Red"));
    EXPECT_FALSE(shown(kMain + "Bottom/RoleBtn/Red")) << "the role page is not built yet";
}

TEST_F(MainScreenFixture, TheAvatarsRedPointFollowsTheSignInState) {
    enterMain([](NativeData& r) { r.isSign = false; });
    EXPECT_FALSE(shown(kMain + "Top/Head/Red"));
    // Moves the last signing a year back, so the server's date falls on a different day.
    rec().lastSignDate.tm_year -= 1;
    Game::dataMgr->acceptServerTime(kServerTime);  // a new day: the sign-in opens (canSign)
    EXPECT_TRUE(rec().isSign);
    EXPECT_TRUE(shown(kMain + "Top/Head/Red"));
}

TEST_F(MainScreenFixture, TheSignInIsOfferedOnlyOnceTheFirstServerTimeHasArrived) {
    enterMain([](NativeData& r) { r.isSign = true; });  // the day is open, but no server time yet
    EXPECT_FALSE(shown(kMain + "Top/Head/Red"));
    tap(kMain + "Top/Head");
    settle();
    EXPECT_FALSE(shown(kUi + "PlayerInfoLayer/Sign/Red"));
    tap(kUi + "PlayerInfoLayer/Sign");
    settle();
    ASSERT_TRUE(layerOpen(TLayer::SignLayer));
    EXPECT_FALSE(shown(kUi + "SignLayer/SignBtn"));
    EXPECT_FALSE(shown(kUi + "SignLayer/Signed")) << "the day is not signed either";
    EXPECT_FALSE(shown(kUi + "SignLayer/Days/Day1/Active"));

    // The time arrives while both layers are open, so the head, the player layer and the sign
    // layer must all update in place, without being reopened.
    Game::dataMgr->acceptServerTime(kServerTime);
    EXPECT_TRUE(shown(kMain + "Top/Head/Red"));
    EXPECT_TRUE(shown(kUi + "PlayerInfoLayer/Sign/Red"));
    // The open layer offers the day at once.
    EXPECT_TRUE(shown(kUi + "SignLayer/SignBtn"));
    EXPECT_FALSE(shown(kUi + "SignLayer/Signed"));
    EXPECT_TRUE(shown(kUi + "SignLayer/Days/Day1/Active"));
    // Each later reply says again that the day is open: the cells stay as they are.
    const engine::Object* icon = d.find(kUi + "SignLayer/Days/Day1/Rewards")->child(0);
    ASSERT_NE(icon, nullptr);
    // The same pointer could also come back if the icon were released and taken again, so its
    // generation is compared as well.
    const std::uint32_t taken = icon->generation();
    Game::dataMgr->acceptServerTime(kServerTime + 3000);
    EXPECT_EQ(d.find(kUi + "SignLayer/Days/Day1/Rewards")->child(0), icon);
    EXPECT_EQ(icon->generation(), taken);
    tap(kUi + "SignLayer/SignBtn");
    settle();
    EXPECT_FALSE(shown(kUi + "SignLayer/SignBtn"));
    EXPECT_TRUE(shown(kUi + "SignLayer/Signed"));
}

TEST_F(MainScreenFixture, ARunThatCannotBeSavedSaysSoOnceOnTheMainScreen) {
    // A save folder that cannot be made: below a file.
    const auto blocker = std::filesystem::temp_directory_path() / ("gh-no-save-" + std::to_string(::getpid()));
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // game starts. The process id keeps parallel runs apart.
    std::ofstream(blocker) << "a file";
    // Must come before enterMain, which starts the game and its player data.
    engine::settings().set("saveDir", (blocker / "save").string());
    enterMain();
    EXPECT_EQ(lastTip(), DataMgr::kNotSavedTip);
    // Hidden by hand so that lastTip() reads empty after the return unless the second entry shows
    // the tip again.
    Game::uiMgr->tip->hide();
    returnFromBattle();
    EXPECT_EQ(lastTip(), "");
    std::filesystem::remove(blocker);
}
