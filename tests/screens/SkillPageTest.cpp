/*
 * Plays the skill page of the running main scene as a player would: it enters with a prepared save
 * record, taps boxes, cards and layers, then reads back texts, sprites, sounds, log events and the
 * record itself. Two fixtures share the work. SkillPageTest covers the page, the box purchase, the
 * re-roll and the skill information layer, while UnlockSkillTest extends it for the layer that
 * presents newly unlocked skills. Each test must call enterSkills before it touches the page or
 * the cards, since the lookups go through the live scene and dereference what they find without a
 * check. Most tests then compare what the screen shows with the record, so a change has to reach
 * both.
 */
#include "MainScreenFixture.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include <SDL_image.h>

#include "app/res/ResMgr.h"
#include "app/tags/TAds.h"
#include "app/tags/TAudio.h"
#include "app/tags/TLayer.h"
#include "app/tags/TState.h"
#include "app/tags/TUnit.h"
#include "app/unit/UnitMgr.h"
#include "data/tables/TConstant.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "screens/common/RewardLayer.h"
#include "screens/skill/SkillInfoLayer.h"
#include "screens/skill/SkillInfoUnit.h"
#include "screens/skill/SkillMod.h"
#include "screens/skill/UnlockSkillLayer.h"

using namespace screentest;

namespace {

// Object paths into the live scene. Each ends in a slash so that a child name can be appended
// directly, and a renamed object in the screen has to be renamed here too.
const std::string kSkill = kMain + "Pages/Skill/";
const std::string kInfo = kUi + "SkillInfoLayer/";
const std::string kRefresh = kUi + "RefreshSkillBoxLayer/";

// Lookup helpers and the common entry for all tests of the page. The accessors fetch the page and
// the skill data afresh on each call, so they hold no stale pointer between steps.
class SkillPageTest : public MainScreenFixture {
protected:
    // Dereferences the cast result directly, so the main scene must be up and its skill page must
    // exist before the first call.
    SkillMod& page() { return *dynamic_cast<SkillMod*>(Game::mainScene->page(EPageType::skill)); }
    ModSkillData& skills() { return *Game::dataMgr->modSkillData; }

    // Enters on the skill page with nothing pending (no first-clear reward, no skill to show);
    // `prepare` changes the record before the skill rules read it again.
    void enterSkills(const std::function<void(NativeData&)>& prepare = {}) {
        // The order inside the callback matters. reached sets the base progress first, so prepare
        // can override it, and initSaveData runs last so that the skill rules are worked out from
        // the changed record and not from the one before it.
        enterMain([&](NativeData& r) {
            reached(r, 1);
            if (prepare) prepare(r);
            Game::dataMgr->modSkillData->initSaveData();
        });
        // A layer opened on entry covers the page bar; the page is then left as it is.
        if (Game::uiMgr->getActiveLayerCount() == 0) openPage("Skill");
    }

    std::string box(int index) { return kSkill + "Boxes/Row/SkillBoxUnit_" + std::to_string(index) + "/"; }
    // Goes through the page's own dictionary with at, which throws for a skill the page does not
    // list. A test that asks for a locked skill therefore stops here and does not carry on with a
    // wrong path.
    std::string card(int skillId) { return page().skillDic.at(skillId)->object().path() + "/"; }
    // The skill must be owned: the result of find is dereferenced without comparing it to end.
    SaveSkillData& saved(int skillId) { return *(*skills().ownSkillDic.find(skillId))->saveData; }
    // Orbs held by the owned skills of an element.
    int orbsOf(int element) {
        // Counts unspent orbs only. An upgrade pays orbs away and lowers the sum, so a before and
        // after comparison is valid only when no upgrade happens in between.
        int sum = 0;
        for (const auto& [id, s] : skills().ownSkillDic)
            if (s->skillData->element == element) sum += s->saveData->exp;
        return sum;
    }
    bool skillTabLit() { return shown(kMain + "Bottom/SkillBtn/Red"); }

    // Opens a skill's information layer from its card, scrolled into view first.
    void openInfo(int skillId) {
        // The position of the card in the page's list decides the scroll position, because the
        // list order is the grid order. Cards are matched by pointer, not by skill id.
        const auto& cards = page().skillList().items();
        const auto at = std::find_if(cards.begin(), cards.end(), [&](const auto& c) { return c.get() == page().skillDic.at(skillId).get(); });
        // Two scroll positions are enough: cards of the first two rows are reached with the list
        // at its top (1), later rows with it at its bottom (0). If the grid grows so far that a
        // middle row is visible from neither end, this choice needs a third position.
        const bool lowerRows = at - cards.begin() >= 2 * SkillMod::kColumns;
        d.find(kSkill + "Skills/Scroll")->getComponent<engine::ScrollView>()->setNormalizedPosition({0.0f, lowerRows ? 0.0f : 1.0f});
        tap(card(skillId));
        settle();
        // A fatal assertion leaves this helper only. The calling test runs on, so one failed
        // opening can be followed by further failures in the same test.
        ASSERT_TRUE(layerOpen(TLayer::SkillInfoLayer));
    }
    void closeInfo() { tap(kInfo + "Close"); }
    // Counts over the whole list of sounds played so far, not since the last step. A later check
    // that expects the same number therefore proves that nothing was added in between.
    int heard(const std::string& clip) {
        const auto all = h.oneShots();
        return static_cast<int>(std::count(all.begin(), all.end(), clip));
    }
};

}  // namespace

TEST_F(SkillPageTest, ANewPlayerSeesThreeBoxesTheFreeMarkTheDayLineAndTwelveSkillsInAGridOf910) {
    enterSkills();
    // Fatal on purpose: the loop below indexes three boxes and three cards.
    ASSERT_EQ(page().buyList().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const SkillBoxData& offered = *skills().skillBoxList[static_cast<std::size_t>(i)];
        EXPECT_EQ(d.sprite(box(i) + "Quality"), offered.qualityData->skillRect);
        // Id and element are joined without a separator, so id 2 with element 3 would give box_23.
        EXPECT_EQ(d.sprite(box(i) + "Box"), "box_" + std::to_string(offered.id) + std::to_string(offered.element));
        EXPECT_EQ(d.sprite(box(i) + "Element"), offered.elementData->icon);
        EXPECT_EQ(text(box(i) + "Name"), offered.boxData->name);
        EXPECT_TRUE(shown(box(i) + "Free")) << "the first box of a day is free";
        EXPECT_FALSE(shown(box(i) + "Price"));
    }
    // The line shows boxes left, not boxes bought: 10 allowed minus 0 bought gives 10/10.
    EXPECT_EQ(text(kSkill + "Day"), "今日次数：    10/10");
    EXPECT_EQ(page().skillList().size(), 12u);
    // Twelve skills at four to a row fill 3 rows. With 230 for each row that is 690, plus a fixed
    // 220, which gives 910.
    EXPECT_FLOAT_EQ(d.find(kSkill + "Skills/Scroll/Content")->getComponent<engine::UiRect>()->size.y, 910.0f);

    const std::string first = card(101);
    EXPECT_EQ(text(first + "Name"), TableData::getTSkillData(101)->name);
    EXPECT_EQ(text(first + "Level"), "1级");
    EXPECT_EQ(text(first + "OrbText"), "0/3");
    EXPECT_EQ(d.sprite(first + "Quality"), "skill_1");
    EXPECT_EQ(d.sprite(first + "Icon"), "skillIcon_101");
    EXPECT_EQ(d.sprite(first + "Element"), "element_2");
    EXPECT_FALSE(shown(first + "Up"));
    EXPECT_FALSE(skillTabLit());
    // The streamed text is evaluated only when the check fails. That is why front can be used here
    // although the list is empty in the passing case.
    EXPECT_EQ(engine::Log::count(engine::LogKind::Error), 0u) << logged(engine::LogKind::Error).front();
}

TEST_F(SkillPageTest, EachChapterShownAddsItsSkillsToTheGridWhichGrowsByARowOf230ForEveryFourSkills) {
    // Chapters 2, 3 and 4 cleared and not yet shown: two skills each, one chapter per opening.
    enterSkills([](NativeData& r) {
        // maxStage and rewardStage are equal, so no first-clear reward is due and the unlock layer
        // is the first thing to open on entry. enterSkills then leaves the page bar alone.
        r.maxStage = 4;
        r.rewardStage = 4;
    });
    const auto height = [&] { return d.find(kSkill + "Skills/Scroll/Content")->getComponent<engine::UiRect>()->size.y; };
    // Height depends on started rows: 14 skills need a fourth row (220 + 4 x 230 = 1140), 16 fill
    // that row without changing the height, and 18 start a fifth (220 + 5 x 230 = 1370).
    const std::pair<std::size_t, float> shownAfter[] = {{14, 1140.0f}, {16, 1140.0f}, {18, 1370.0f}};
    // Each pass closes one chapter's layer at its end, and that close opens the next chapter's
    // layer, which the next pass expects. After the third close nothing is left to show.
    for (const auto& [count, expected] : shownAfter) {
        ASSERT_TRUE(layerOpen(TLayer::UnlockSkillLayer)) << count;
        EXPECT_EQ(page().skillList().size(), count);
        EXPECT_FLOAT_EQ(height(), expected) << count;
        settle();
        tap(kUi + "UnlockSkillLayer/Sure");
    }
    EXPECT_FALSE(layerOpen(TLayer::UnlockSkillLayer));
    EXPECT_EQ(rec().unlockSkillStage, 4);
}

TEST_F(SkillPageTest, TheOrbBarIsTheShareOfTheNextLevelsNeedAndNeverLonger) {
    enterSkills([](NativeData& r) {
        r.ownSkillDic.find(101)->get()->level = 3;  // 9 orbs to the next level
        r.ownSkillDic.find(101)->get()->exp = 7;
        r.ownSkillDic.find(102)->get()->exp = 40;  // far above the 3 needed
    });
    // The full bar is 150 wide. Skill 101 holds 7 of 9 orbs, so 150 x 7 / 9 = 116.67. Skill 102
    // holds 40 of 3, far beyond full, and is held at 150. Skill 103 has none and gets 0.
    const auto bar = [&](int id) { return d.find(card(id) + "Orbs/Bar")->getComponent<engine::UiRect>()->size; };
    EXPECT_NEAR(bar(101).x, 116.67f, 0.01f);
    EXPECT_FLOAT_EQ(bar(101).y, 200.0f);
    EXPECT_EQ(text(card(101) + "OrbText"), "7/9");
    EXPECT_FLOAT_EQ(bar(102).x, 150.0f);
    EXPECT_FLOAT_EQ(bar(103).x, 0.0f);
}

TEST_F(SkillPageTest, ANewDayGivesBackTheDaysBoxesOnTheDayLine) {
    enterSkills([](NativeData& r) { r.daySkillBoxBuyCount = 6; });
    EXPECT_EQ(text(kSkill + "Day"), "今日次数：    4/10");
    // Makes the stored day differ from the day of the server time passed next, so that accepting
    // this time counts as a change of day. The day line must follow without the page being opened
    // again.
    rec().dateList = {2026, 3, 1};
    ASSERT_EQ(Game::dataMgr->acceptServerTime(kServerTime + 1000), DataMgr::ServerTimeUpdate::applied);
    EXPECT_EQ(rec().daySkillBoxBuyCount, 0);
    EXPECT_EQ(text(kSkill + "Day"), "今日次数：    10/10");
}

TEST_F(SkillPageTest, BuyingABoxWithCrystalsAddsItsOrbsAndTheNextPriceFollowsThePriceTable) {
    // Two boxes already bought means that the free one is gone and the third is on offer: 25
    // crystals out of 100 leave 75, and 10 - 2 leaves 8 boxes for the day.
    enterSkills([](NativeData& r) {
        r.daySkillBoxBuyCount = 2;
        r.crystalNum = 100;
    });
    EXPECT_EQ(text(box(0) + "Price/Text"), "25") << "the third box of the day";
    EXPECT_FALSE(shown(box(0) + "Free"));
    EXPECT_EQ(text(kSkill + "Day"), "今日次数：    8/10");

    // Held before the tap because the purchase replaces the boxes on offer. Reading slot 0
    // afterwards would describe the new box, not the one that was bought.
    const SkillBoxDataPtr bought = skills().skillBoxList[0];
    const int before = orbsOf(bought->element);
    listen(EEvent::buySkillBox);
    tap(box(0));
    EXPECT_EQ(rec().crystalNum, 75);
    EXPECT_EQ(rec().daySkillBoxBuyCount, 3);
    // The total over the element is compared, not a single skill, because the orbs of one box may
    // fall on different skills or several times on the same one.
    EXPECT_EQ(orbsOf(bought->element), before + bought->boxData->dropCount);
    EXPECT_EQ(h.oneShots().back(), TAudio::ui_reward);
    EXPECT_EQ(sent<LogSkillBuyBoxData>().back()->skillBoxId, bought->id);

    // The reward pop-up shows the orbs, which are already in the skills.
    ASSERT_TRUE(layerOpen(TLayer::RewardLayer));
    EXPECT_EQ(layerZ(TLayer::RewardLayer), 1);
    auto* reward = dynamic_cast<RewardLayer*>(Game::uiMgr->getLayer(TLayer::RewardLayer));
    EXPECT_EQ(reward->rewardData->title, textOf(35));
    ASSERT_EQ(static_cast<int>(reward->rewardData->rewardList.size()), bought->boxData->dropCount);
    // The list holds one entry for each orb, so its size equals the drop count, and the first
    // parameter of an entry names the skill that the orb belongs to.
    for (const auto& orb : reward->rewardData->rewardList) {
        const int skillId = orb->matTypeParam.at(0);
        EXPECT_EQ(TableData::getTSkillData(skillId)->element, bought->element) << skillId;
    }
    EXPECT_EQ(Game::dataMgr->nativeData->crystalNum, std::stoi(text(kMain + "Top/Crystal/Text")));

    // New boxes at the next price, the day line and every card's orb line follow.
    EXPECT_EQ(heardCount(EEvent::buySkillBox), 1);
    EXPECT_EQ(text(box(0) + "Price/Text"), "30");
    EXPECT_EQ(text(kSkill + "Day"), "今日次数：    7/10");
    // The need stays at 3 because buying orbs raises no level. The held number is not cut to the
    // need, so a skill can read more than 3 out of 3 until it is upgraded.
    for (const auto& [id, s] : skills().ownSkillDic)
        EXPECT_EQ(text(card(id) + "OrbText"), std::to_string(s->saveData->exp) + "/3") << id;
}

TEST_F(SkillPageTest, TheTappedBoxCardGoesBackToItsPoolDuringItsOwnTapAndComesBackWithTheNewBox) {
    // Enough crystals for four rounds, the first of which is free, so no round can end in the
    // shortage path.
    enterSkills([](NativeData& r) { r.crystalNum = 1000; });
    for (int round = 0; round < 4; ++round) {
        // The reference is taken before the tap and checked after it: it would come back empty if
        // the card had been destroyed and not returned to its pool.
        engine::Ref<SkillBoxUnit> tapped = page().buyList().items()[1];
        const SkillBoxDataPtr offered = tapped->data;
        std::vector<std::string> shownBefore;
        tap(box(1));
        ASSERT_TRUE(layerOpen(TLayer::RewardLayer));
        settle();
        tap(kUi + "RewardLayer/Sure");

        EXPECT_EQ(rec().daySkillBoxBuyCount, round + 1) << "exactly one box per tap";
        const auto& cards = page().buyList().items();
        ASSERT_EQ(cards.size(), 3u);
        // Collects raw pointers to catch a card handed out twice. If two slots held the same unit,
        // the set would end up smaller than three.
        std::set<const SkillBoxUnit*> distinct;
        for (std::size_t i = 0; i < 3; ++i) {
            SkillBoxUnit* unit = cards[i].get();
            ASSERT_NE(unit, nullptr);
            distinct.insert(unit);
            EXPECT_TRUE(unit->object().activeInHierarchy());
            EXPECT_EQ(unit->object().parent(), d.find(kSkill + "Boxes/Row"));
            // Compares pointers, so the card must hold the very object on offer, not merely one
            // with equal values.
            EXPECT_EQ(unit->data, skills().skillBoxList[i]) << "card " << i << " shows the box on offer";
        }
        EXPECT_EQ(distinct.size(), 3u);
        // The pool took the tapped card back and gave it out again, with one of the new boxes.
        ASSERT_TRUE(tapped);
        EXPECT_NE(tapped->data, offered);
        EXPECT_TRUE(distinct.contains(tapped.get()));
        // Units waiting in the pool must be inactive, otherwise a returned card would still be
        // drawn or tapped. Empty entries are skipped.
        const auto idle = Game::unitMgr->unitPool[TUnit::SkillBoxUnit].units();
        for (const auto& unit : idle) EXPECT_FALSE(unit && unit->object().activeSelf());
    }
    EXPECT_EQ(engine::Log::count(engine::LogKind::Error), 0u) << logged(engine::LogKind::Error).front();
    EXPECT_EQ(engine::Log::count(engine::LogKind::Exception), 0u);
}

TEST_F(SkillPageTest, AfterTenBoxesTheDayIsUsedUpAndAReRollVideoGivesOneFreeBox) {
    enterSkills([](NativeData& r) {
        // Ten is the day's limit, so the tap is refused before the price matters, although 500
        // crystals are at hand.
        r.daySkillBoxBuyCount = 10;
        r.crystalNum = 500;
    });
    EXPECT_EQ(text(kSkill + "Day"), "今日次数：    0/10");
    tap(box(0));
    EXPECT_EQ(lastTip(), textOf(28));
    EXPECT_FALSE(layerOpen(TLayer::RewardLayer));

    // A copy of the list from before the re-roll. Its entries are compared as pointers, so three
    // fresh boxes count as new even if one of them is of the same kind as before.
    const auto before = skills().skillBoxList;
    tap(kSkill + "Refresh");
    settle();
    ASSERT_TRUE(layerOpen(TLayer::RefreshSkillBoxLayer));
    EXPECT_EQ(layerZ(TLayer::RefreshSkillBoxLayer), 1);
    // Like the day line of the page, this counts what is left: five videos, none used yet.
    EXPECT_EQ(text(kRefresh + "Day"), "(今日次数：5/5)");
    tap(kRefresh + "Sure");
    EXPECT_EQ(adsRequested, std::vector<std::string>{TAds::refreshBox});
    // A video answered at once reports its end before the request's own record.
    EXPECT_EQ(adsLog(), (std::vector<std::string>{TAds::refreshBox + " " + TState::finish, TAds::refreshBox + " " + TState::start}));
    EXPECT_FALSE(layerOpen(TLayer::RefreshSkillBoxLayer));
    EXPECT_NE(skills().skillBoxList, before) << "three new boxes";
    EXPECT_EQ(rec().skillBoxRefreshCount, 1);
    // The free turn belongs to the player and not to one box, so all three cards show the mark.
    // Buying any one of them uses it up, which is why box 0 loses its mark after box 2 is taken.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(shown(box(i) + "Free")) << i;
        EXPECT_EQ(page().buyList().items()[static_cast<std::size_t>(i)]->data, skills().skillBoxList[static_cast<std::size_t>(i)]);
    }

    // The free box costs nothing and does not count; the one after it is refused again.
    tap(box(2));
    ASSERT_TRUE(layerOpen(TLayer::RewardLayer));
    EXPECT_EQ(rec().crystalNum, 500);
    EXPECT_EQ(rec().daySkillBoxBuyCount, 10);
    EXPECT_EQ(text(kSkill + "Day"), "今日次数：    0/10");
    EXPECT_FALSE(shown(box(0) + "Free"));
    settle();
    tap(kUi + "RewardLayer/Sure");
    // With the free turn spent, the day's count of 10 applies again and the tap ends in the same
    // tip as at the start.
    tap(box(0));
    EXPECT_EQ(lastTip(), textOf(28));
    EXPECT_EQ(rec().crystalNum, 500);
}

TEST_F(SkillPageTest, TheReRollStopsAtFiveVideosADayAndAVideoAfterTheLayerClosedReRollsNothing) {
    // Four videos used leaves one, so this test reaches the limit with a single video and can then
    // try one beyond it.
    enterSkills([](NativeData& r) { r.skillBoxRefreshCount = 4; });
    tap(kSkill + "Refresh");
    settle();
    EXPECT_EQ(text(kRefresh + "Day"), "(今日次数：1/5)");
    tap(kRefresh + "Sure");
    EXPECT_EQ(rec().skillBoxRefreshCount, 5);

    tap(kSkill + "Refresh");
    settle();
    EXPECT_EQ(text(kRefresh + "Day"), "(今日次数：0/5)");
    tap(kRefresh + "Sure");
    EXPECT_EQ(lastTip(), textOf(62));
    // The size covers the whole test: the one request is the video that was allowed, and the
    // refused tap added none.
    EXPECT_EQ(adsRequested.size(), 1u) << "no video at the cap";

    // Closed, the layer no longer listens: a late video re-rolls nothing.
    tap(kRefresh + "Cancel");
    const auto boxes = skills().skillBoxList;
    // Reports a finished video directly, without a request. A listener still registered by the
    // closed layer would replace the boxes and raise the count to 6.
    ScreenPlatform::finishAds(TAds::refreshBox);
    EXPECT_EQ(skills().skillBoxList, boxes);
    EXPECT_EQ(rec().skillBoxRefreshCount, 5);
}

TEST_F(SkillPageTest, ACrystalShortageOpensTheCrystalOfferWhileVideosAreLeftElseTheTip) {
    // One crystal short of the price is the closest case that must still be refused. The video
    // count of 4 is below its limit, so the offer is what answers the tap.
    enterSkills([](NativeData& r) {
        r.daySkillBoxBuyCount = 3;
        r.crystalNum = 29;  // the fourth box costs 30
        r.dayAdsCrystalCount = 4;
    });
    tap(box(0));
    ASSERT_TRUE(layerOpen(TLayer::AddResLayer));
    EXPECT_EQ(layerZ(TLayer::AddResLayer), 1);
    // The last sound is the plain button click, which shows that no reward sound followed the
    // refused purchase.
    EXPECT_EQ(h.oneShots().back(), TAudio::ui_button);
    EXPECT_EQ(rec().crystalNum, 29);
    EXPECT_EQ(rec().daySkillBoxBuyCount, 3);
    settle();
    Game::uiMgr->closeLayer(TLayer::AddResLayer);

    // Raised to the limit in the live record after entry. The choice between offer and tip is made
    // at the tap, so this takes effect without entering the page again.
    rec().dayAdsCrystalCount = TConstant::dayAdsCrystalCount;
    tap(box(1));
    EXPECT_FALSE(layerOpen(TLayer::AddResLayer));
    EXPECT_EQ(lastTip(), textOf(25));
}

TEST_F(SkillPageTest, UpgradingPaysItsOrbsAndTheBonusTextIsRoundedDownInSinglePrecision) {
    // Level 20 needs 60 orbs, so 65 leave 5 after the upgrade. Level 21 then needs 63, which puts
    // the mark out and makes the second tap below a refusal.
    enterSkills([](NativeData& r) {
        auto& s = *r.ownSkillDic.find(102)->get();
        s.level = 20;
        s.exp = 65;  // 60 needed
    });
    // The mark on the card and the red point on the tab come from the same condition: enough orbs
    // held for the next level.
    EXPECT_TRUE(shown(card(102) + "Up"));
    EXPECT_TRUE(skillTabLit());
    openInfo(102);
    EXPECT_EQ(layerZ(TLayer::SkillInfoLayer), 1);
    EXPECT_EQ(text(kInfo + "Title/TitleText"), TableData::getTSkillData(102)->name);
    EXPECT_EQ(text(kInfo + "Level"), "等级：20");
    EXPECT_EQ(text(kInfo + "Ratio"), "触发概率：12%");
    EXPECT_EQ(text(kInfo + "Desc"), TableData::getTSkillData(102)->describe);
    EXPECT_EQ(text(kInfo + "Bonus"), "技能伤害提升100%");
    EXPECT_EQ(text(kInfo + "Orbs/Num"), "65/60");
    EXPECT_EQ(d.sprite(kInfo + "Frame"), "skillRect_1");
    EXPECT_EQ(d.sprite(kInfo + "Frame/Icon"), "skillIcon_102");
    EXPECT_EQ(d.sprite(kInfo + "Element"), "element_big_1");
    EXPECT_EQ(d.sprite(kInfo + "Orbs/Icon"), TableData::getTMaterialData(202)->icon);
    EXPECT_TRUE(shown(kInfo + "Up/Mark"));

    tap(kInfo + "Up");
    EXPECT_TRUE(layerOpen(TLayer::SkillInfoLayer)) << "the layer stays open";
    EXPECT_EQ(saved(102).level, 21);
    EXPECT_EQ(saved(102).exp, 5);
    EXPECT_EQ(text(kInfo + "Level"), "等级：21");
    EXPECT_EQ(text(kInfo + "Bonus"), "技能伤害提升104%") << "1.05f x 100 lies just below 105";
    EXPECT_EQ(text(kInfo + "Orbs/Num"), "5/63");
    EXPECT_FALSE(shown(kInfo + "Up/Mark"));
    EXPECT_EQ(lastTip(), textOf(50));
    EXPECT_EQ(heard(TAudio::ui_upgrade), 1);
    EXPECT_EQ(sent<LogSkillLevelUpData>().back()->skillLevel, 21);
    // The page's card and the skill tab follow.
    EXPECT_EQ(text(card(102) + "Level"), "21级");
    EXPECT_EQ(text(card(102) + "OrbText"), "5/63");
    EXPECT_FALSE(shown(card(102) + "Up"));
    EXPECT_FALSE(skillTabLit());

    // Too few orbs: the tip, no sound of its own, nothing paid.
    tap(kInfo + "Up");
    EXPECT_EQ(lastTip(), textOf(27));
    EXPECT_EQ(saved(102).level, 21);
    // Still 1 from the first upgrade, since the count covers the whole test: the refused tap
    // played no upgrade sound.
    EXPECT_EQ(heard(TAudio::ui_upgrade), 1);
}

TEST_F(SkillPageTest, TheBonusTextRoundsEveryLevelDownAsTheGameComputesIt) {
    // Skill: level and the bonus shown. The 0.05 steps in single precision land a hair low at 21.
    const std::tuple<int, int, int> cases[] = {{101, 1, 5}, {102, 2, 10}, {103, 20, 100}, {106, 21, 104}, {108, 30, 150}};
    enterSkills([&](NativeData& r) {
        for (const auto& [id, level, percent] : cases) r.ownSkillDic.find(id)->get()->level = level;
    });
    for (const auto& [id, level, percent] : cases) {
        // Each layer is opened and closed within its own pass, so the text read next belongs to
        // the skill just opened.
        openInfo(id);
        EXPECT_EQ(text(kInfo + "Bonus"), "技能伤害提升" + std::to_string(percent) + "%") << "level " << level;
        closeInfo();
    }
}

TEST_F(SkillPageTest, AtTheTopLevelTheUpMarkStaysButTheUpgradeIsRefused) {
    // Level 30 is the top level and 95 orbs are enough to light the mark. The mark looks at orbs
    // alone, while the upgrade also checks the level, so both the level and the orbs must stay as
    // they are.
    enterSkills([](NativeData& r) {
        auto& s = *r.ownSkillDic.find(101)->get();
        s.level = 30;
        s.exp = 95;
    });
    EXPECT_TRUE(shown(card(101) + "Up"));
    EXPECT_TRUE(skillTabLit());
    openInfo(101);
    EXPECT_TRUE(shown(kInfo + "Up/Mark"));
    tap(kInfo + "Up");
    EXPECT_EQ(lastTip(), textOf(39));
    EXPECT_EQ(saved(101).level, 30);
    EXPECT_EQ(saved(101).exp, 95);
    EXPECT_EQ(heard(TAudio::ui_upgrade), 0);
}

TEST_F(SkillPageTest, LikingStopsAtThePlayerLevelsCapWithItsTipAndTakingOneOffFreesOne) {
    enterSkills([](NativeData& r) { r.playerLevel = 1; });
    // Pins the table value that the test is built on. With another limit the fourth like would not
    // be the refused one, and the failures below would mislead.
    ASSERT_EQ(TableData::getTPlayerLevelData(1)->skillLikeCount, 3);
    listen(EEvent::likeSkill);
    for (int id : {101, 102, 103}) {
        openInfo(id);
        tap(kInfo + "Like");
        EXPECT_EQ(lastTip(), textOf(78)) << id;
        EXPECT_TRUE(shown(kInfo + "Like/Mark"));
        EXPECT_TRUE(rec().ownSkillDic.find(id)->get()->isLike) << "in the save record at once";
        closeInfo();
        EXPECT_TRUE(shown(card(id) + "Like"));
    }
    EXPECT_EQ(skills().likeSkillCount, 3);

    openInfo(106);
    tap(kInfo + "Like");
    EXPECT_EQ(lastTip(), textOf(79));
    EXPECT_FALSE(saved(106).isLike);
    EXPECT_FALSE(shown(kInfo + "Like/Mark"));
    // Three likes sent three events. The refused fourth tap sent none, so listeners do not refresh
    // for nothing.
    EXPECT_EQ(heardCount(EEvent::likeSkill), 3);
    closeInfo();

    // Taking a like off shows no tip and makes room for another.
    Game::uiMgr->hideTip();
    openInfo(102);
    tap(kInfo + "Like");
    EXPECT_EQ(lastTip(), "");
    EXPECT_FALSE(saved(102).isLike);
    EXPECT_FALSE(shown(card(102) + "Like"));
    closeInfo();
    openInfo(106);
    tap(kInfo + "Like");
    EXPECT_EQ(lastTip(), textOf(78));
    EXPECT_TRUE(saved(106).isLike);
    // Three likes, minus the one taken off, plus the new one, gives 3 again.
    EXPECT_EQ(skills().likeSkillCount, 3);
    EXPECT_EQ(heard(TAudio::ui_upgrade) + heard(TAudio::ui_reward), 0) << "liking makes no sound of its own";
}

// The small skill tile tells the bus when a finger goes down on it (with its skill) and comes up.
TEST_F(SkillPageTest, ASkillTileTellsWhenAFingerGoesDownOnItAndComesUp) {
    enterSkills();
    // The tile is built by hand under the UI root, so its parts must be created and wired here
    // before init uses them.
    engine::Object* tile = engine::Object::create("SkillTile", d.find("Root/UIRoot"));
    tile->addComponent<engine::UiRect>()->size = {120, 120};
    tile->addComponent<engine::Image>();
    auto* unit = tile->addComponent<SkillInfoUnit>();
    auto part = [&](const char* name) {
        auto* image = engine::Object::create(name, tile)->addComponent<engine::Image>();
        // Leaves the tile's own image as the one raycast target, so the touch is aimed at the tile
        // and not at one of its parts.
        image->setRaycastTarget(false);
        return engine::Ref<engine::Image>(image);
    };
    // The three images must be assigned before init, which writes the sprite names into them.
    unit->iconImg = part("Icon");
    unit->rectImg = part("Rect");
    unit->lockImg = part("Lock");
    const auto skill = SaveSkillData::create(101, 9, 4, false);
    unit->init(skill);
    EXPECT_EQ(unit->iconImg->spriteName(), "skillIcon_101");
    EXPECT_EQ(unit->rectImg->spriteName(), "skillRect_6") << "the last frame drawn";
    unit->setLock(true);
    EXPECT_TRUE(shown("Root/UIRoot/SkillTile/Lock"));
    unit->setLock(false);
    EXPECT_FALSE(shown("Root/UIRoot/SkillTile/Lock"));

    // This local list hides the fixture's method of the same name for the rest of the test.
    std::vector<std::string> heard;
    Game::evnetMgr->addListener(EEvent::touchSkillBegin, this, [&](const BaseDataPtr& data) {
        // Compares the payload with the tile's skill as pointers, so a copy with equal values
        // would be reported as a plain begin.
        heard.push_back(data == skill ? "begin with the tile's skill" : "begin");
    });
    Game::evnetMgr->addListener(EEvent::touchSkillEnd, this, [&](const BaseDataPtr& data) {
        heard.push_back(data ? "end with a payload" : "end");
    });
    const auto at = d.rect("Root/UIRoot/SkillTile");
    ASSERT_TRUE(at);
    d.pointerDown(at->center());
    // Checked between down and up: the begin event must come from the press itself and not from a
    // completed tap.
    EXPECT_EQ(heard, std::vector<std::string>{"begin with the tile's skill"});
    d.pointerUp(at->center());
    EXPECT_EQ(heard, (std::vector<std::string>{"begin with the tile's skill", "end"}));
    // The listeners capture local variables by reference. They are removed before those go out of
    // scope, since a later event would otherwise write into a list that no longer exists.
    Game::evnetMgr->removeListener(EEvent::touchSkillBegin, this);
    Game::evnetMgr->removeListener(EEvent::touchSkillEnd, this);
}

TEST_F(SkillPageTest, TheSkillTabsRedPointFollowsWhatBoxesAndUpgradesDo) {
    // Every skill one orb short of its next level: any box lifts at least one of them.
    enterSkills([](NativeData& r) {
        // Two of the 3 orbs needed at level 1: no skill can be raised yet, but one more orb on any
        // of them is enough.
        for (auto& [id, s] : r.ownSkillDic) s->exp = 2;
    });
    EXPECT_FALSE(skillTabLit());
    tap(box(0));
    settle();
    tap(kUi + "RewardLayer/Sure");
    EXPECT_TRUE(skillTabLit());
    for (const auto& [id, s] : skills().ownSkillDic)
        EXPECT_EQ(shown(card(id) + "Up"), s->saveData->exp >= s->expData->exp) << id;

    // Raising every skill that can be raised puts the red point out.
    for (const auto& [id, s] : skills().ownSkillDic) {
        // Skills without the mark are passed over, as their layer would offer nothing to raise.
        if (!shown(card(id) + "Up")) continue;
        // One skill may be raised several times. Each tap pays orbs and moves to a higher need, so
        // the loop ends once the rest is too small: at level 20 with 65 orbs, one tap leaves 5 of
        // the 63 needed next.
        openInfo(id);
        while (shown(kInfo + "Up/Mark")) tap(kInfo + "Up");
        closeInfo();
    }
    EXPECT_FALSE(skillTabLit());
}

TEST_F(SkillPageTest, TheSkillPageIsDrawnWithItsBoxesAndSkillsInTheirElementColours) {
    enterSkills();
    std::string error;
    // Returns null and fills the error text when no renderer can be made, which the assertion
    // below prints.
    engine::Renderer* offscreen = d.addOffscreenRenderer(360, 640, &error);
    ASSERT_NE(offscreen, nullptr) << error;
    engine::Renderer& renderer = *offscreen;
    // Runs a frame before the capture so that the picture holds the page just opened.
    d.step();
    const engine::PixelImage shot = renderer.capture();
    ASSERT_EQ(shot.width, 360);

    // The main screen's own background is #141b2d; the page lies between the two bars.
    const auto near = [](const std::uint8_t* p, int r, int g, int b, int tolerance) {
        return std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance;
    };
    // Ink is whatever differs from the background. The area scanned is 465 rows of 360 pixels,
    // 167400 in all, so more than 55800 of them must be covered.
    int ink = 0, pageArea = 0;
    // Fire, ice, lightning, poison and shadow as the element sprites fill them.
    const int elements[5][3] = {{0xe8, 0x62, 0x3f}, {0x6f, 0xc8, 0xf2}, {0xf2, 0xe0, 0x4e}, {0x7e, 0xd9, 0x57}, {0x8a, 0x5a, 0xd9}};
    int elementPixels[5] = {};
    for (int y = 95; y < 560; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const std::uint8_t* p = shot.at(x, y);
            ++pageArea;
            if (!near(p, 0x14, 0x1b, 0x2d, 12)) ++ink;
            for (int e = 0; e < 5; ++e)
                if (near(p, elements[e][0], elements[e][1], elements[e][2], 10)) ++elementPixels[e];
        }
    EXPECT_GT(ink, pageArea / 3) << "the panels, boxes and cards cover the page";
    // A low limit is enough, as the element icons are small at this size. It proves that every
    // element's colour is present, not how large it is drawn.
    for (int e = 0; e < 5; ++e) EXPECT_GT(elementPixels[e], 40) << "element " << e + 1 << " shows";

    const auto path = std::filesystem::temp_directory_path() / "gh_skill_page.png";
    ASSERT_TRUE(renderer.saveScreenshot(path.string()).ok());
    // Loads the saved file through SDL_image to prove that it is a readable picture of the right
    // height, not merely that a file was written. The surface belongs to the caller and has to be
    // freed.
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->h, 640);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
}

namespace {

// Adds what is needed to compare the skills shown by the unlock layer with those the table assigns
// to a chapter, and to close layers, which is what triggers the next check for skills to show.
class UnlockSkillTest : public SkillPageTest {
protected:
    // Also used after the layer has been closed, to look at its emptied card list. It needs the
    // layer to have been opened once, since the result is dereferenced directly.
    UnlockSkillLayer& unlockLayer() { return *dynamic_cast<UnlockSkillLayer*>(Game::uiMgr->getLayer(TLayer::UnlockSkillLayer)); }
    // The skill ids the open unlock layer shows, in order.
    std::vector<int> shownSkills() {
        std::vector<int> ids;
        for (const auto& card : unlockLayer().skillList().items())
            if (card) ids.push_back(cardSkill(*card));
        return ids;
    }
    // The skills of a chapter, in the skill table's order.
    static std::vector<int> chapterSkills(int stage) {
        // Keeps the order of the table, because the tests compare it with the shown ids as whole
        // vectors, where a different order is a failure too.
        std::vector<int> ids;
        for (const TSkill& s : TableData::TSkillArr)
            if (s.type == 1 && s.unLockStage == stage) ids.push_back(s.id);
        return ids;
    }
    void closeUnlockLayer() {
        settle();
        tap(kUi + "UnlockSkillLayer/Sure");
    }
    // A harmless way to close some layer: every close makes the game check for chapters still to
    // be shown, so this serves as the trigger.
    void openAndCloseSettings() {
        tap(kMain + "Top/Set");
        settle();
        ASSERT_TRUE(layerOpen(TLayer::SetLayer));
        tap(kUi + "SetLayer/Close");
    }
    static int cardSkill(BaseUnit& card);
};

}  // namespace

TEST_F(UnlockSkillTest, ClearingTheChapterThatUnlocksSkillsShowsThemOnceOnTheNextEntryAndNeverAgain) {
    enterSkills();
    ASSERT_EQ(chapterSkills(2).size(), 2u);
    // Chapter 1 cleared for the first time: its reward first, then the skills of chapter 2.
    Game::dataMgr->enterBattle(eGameType::stage);
    // A win on chapter 1 raises maxStage to 2, which makes both the first-clear reward and the
    // skills of chapter 2 due on the next entry.
    Game::dataMgr->battleEnd(true);
    ASSERT_EQ(rec().maxStage, 2);
    returnFromBattle();
    ASSERT_TRUE(layerOpen(TLayer::RewardLayer));
    EXPECT_FALSE(layerOpen(TLayer::UnlockSkillLayer));
    settle();
    tap(kUi + "RewardLayer/Sure");

    ASSERT_TRUE(layerOpen(TLayer::UnlockSkillLayer));
    EXPECT_EQ(layerZ(TLayer::UnlockSkillLayer), 1);
    EXPECT_EQ(shownSkills(), chapterSkills(2));
    settle();
    // The cards only show the skills: a tap on one does nothing.
    for (const auto& card : unlockLayer().skillList().items()) {
        EXPECT_EQ(card->object().parent(), d.find(kUi + "UnlockSkillLayer/Skills"));
        EXPECT_FALSE(d.click(card->object().path())) << "a card takes no taps here";
    }
    EXPECT_TRUE(layerOpen(TLayer::UnlockSkillLayer));
    // The page already lists them.
    for (int id : chapterSkills(2)) EXPECT_TRUE(page().skillDic.contains(id)) << id;

    closeUnlockLayer();
    EXPECT_FALSE(layerOpen(TLayer::UnlockSkillLayer));
    EXPECT_TRUE(unlockLayer().skillList().items().empty()) << "the cards went back to their pool";
    // Tries both occasions on which the layer could open, an entry and a closed layer. The counter
    // already equals maxStage at 2, so neither finds a chapter to show.
    returnFromBattle();
    openAndCloseSettings();
    EXPECT_FALSE(layerOpen(TLayer::UnlockSkillLayer)) << "never again";
    EXPECT_EQ(rec().unlockSkillStage, 2);
}

TEST_F(UnlockSkillTest, AChapterWaitingBehindTheRewardOpensWhenItClosesAndEachFurtherChapterWaitsForItsOwnClose) {
    // rewardStage is one behind maxStage, so one reward is due and opens first. With the counter
    // starting at 1, chapters 2, 3 and 4 are all waiting to be shown.
    enterSkills([](NativeData& r) {
        r.maxStage = 4;
        r.rewardStage = 3;
    });
    ASSERT_TRUE(layerOpen(TLayer::RewardLayer));
    EXPECT_EQ(rec().unlockSkillStage, 2) << "chapter 2 waits in the queue";
    settle();
    tap(kUi + "RewardLayer/Sure");
    // That close opened the waiting layer, and its own check found the layer showing.
    ASSERT_TRUE(layerOpen(TLayer::UnlockSkillLayer));
    EXPECT_EQ(rec().unlockSkillStage, 2);
    EXPECT_EQ(shownSkills(), chapterSkills(2));

    // Each close moves the counter by exactly one chapter. Showing two at once, or skipping one,
    // would fail on the counter or on the list of ids.
    for (int stage : {3, 4}) {
        closeUnlockLayer();
        ASSERT_TRUE(layerOpen(TLayer::UnlockSkillLayer)) << stage;
        EXPECT_EQ(rec().unlockSkillStage, stage);
        EXPECT_EQ(shownSkills(), chapterSkills(stage));
    }
    closeUnlockLayer();
    EXPECT_FALSE(layerOpen(TLayer::UnlockSkillLayer));
    EXPECT_EQ(rec().unlockSkillStage, 4);
    for (int stage : {2, 3, 4})
        for (int id : chapterSkills(stage)) EXPECT_TRUE(page().skillDic.contains(id)) << id;
}

TEST_F(UnlockSkillTest, TheUnlockCounterAdvancesOnlyWhenTheLayerReallyOpens) {
    // The unlock layer's template does not load: nothing can show chapter 2's skills.
    d.loader().failAddress(TLayer::UnlockSkillLayer);
    // The failure is set up before entry because entry is where the template is loaded. Without a
    // reward due, the unlock layer would be the first to open.
    enterSkills([](NativeData& r) {
        r.maxStage = 3;
        r.rewardStage = 3;
    });
    EXPECT_FALSE(layerOpen(TLayer::UnlockSkillLayer));
    EXPECT_EQ(rec().unlockSkillStage, 1);
    for (int i = 0; i < 3; ++i) openAndCloseSettings();
    EXPECT_EQ(rec().unlockSkillStage, 1) << "every closed layer checks again, and nothing is lost";
    // The page gains a chapter's skills along with the opening of the layer, so a chapter that
    // could not be shown is not listed either.
    EXPECT_FALSE(page().skillDic.contains(chapterSkills(2).front()));
    EXPECT_EQ(logged(engine::LogKind::Error), std::vector<std::string>{"assets: loading 'UnlockSkillLayer' failed"})
        << "only the failed load itself";

    // Once the layer is there, the next closed layer shows chapter 2, then chapter 3.
    Game::resMgr->prefabDic[TLayer::UnlockSkillLayer] = d.catalogue().resolveTemplate(TLayer::UnlockSkillLayer);
    openAndCloseSettings();
    ASSERT_TRUE(layerOpen(TLayer::UnlockSkillLayer));
    EXPECT_EQ(rec().unlockSkillStage, 2);
    EXPECT_EQ(shownSkills(), chapterSkills(2));
    closeUnlockLayer();
    EXPECT_EQ(rec().unlockSkillStage, 3);
    EXPECT_EQ(shownSkills(), chapterSkills(3));
}

// The skill a card shows, told by the skill name among its texts (the card is the battle's).
int UnlockSkillTest::cardSkill(BaseUnit& card) {
    // Compares each text on the card with the names in the table and returns the first match, so
    // the names of these skills must be unique for the id to be reliable.
    for (engine::Text* t : card.object().getComponentsInChildren<engine::Text>(true))
        for (const TSkill& s : TableData::TSkillArr)
            if (s.type == 1 && t->text() == s.name) return s.id;
    // No text matched a skill name. The 0 ends up in the list of shown ids, where it matches no
    // skill of a chapter and makes the comparison fail.
    return 0;
}
