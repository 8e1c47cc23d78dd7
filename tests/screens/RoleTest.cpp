/*
 * Drives the role page and the layers opened from it: wearing, levelling and merging equipment,
 * hero levels and switching, the two bags, item cards and red marks. enterRole changes a fresh
 * player through the live role rules, recomputes the attributes and opens the page; the tests then
 * tap and compare what is shown with the live collections in rules(), the saved record in rec()
 * and the tables. Data changed directly is followed by an event before the page is read, since the
 * event is what makes the page redraw. Costs are set to exact sums so that a single missing coin
 * decides the outcome. Two tests look elsewhere, at rendered pixels and at the asset catalogue.
 */
#include "MainScreenFixture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <unistd.h>

#include "app/tags/TAudio.h"
#include "app/tags/TLayer.h"
#include "data/tables/TConstant.h"
#include "data/tables/combat/EAttrType.h"
#include "data/tables/progress/EItemType.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRect.h"
#include "screens/common/RewardUnit.h"
#include "screens/role/EquipLayer.h"
#include "screens/role/HeroLayer.h"
#include "screens/role/RoleMod.h"
#include "screens/role/RoleView.h"
#include "screens/role/ShowEquipLayer.h"

using namespace screentest;

namespace {

const std::string kRole = kMain + "Pages/Role/";
const std::string kBag = kRole + "Bags/EquipBag/Scroll/Content/";
const std::string kMatBag = kRole + "Bags/MaterialBag/Scroll/Content/";
const std::string kEquipLayer = kUi + "EquipLayer/";
const std::string kShowEquip = kUi + "ShowEquipLayer/";
const std::string kMaterial = kUi + "MaterialLayer/";
const std::string kHero = kUi + "HeroLayer/";

// An attack weapon whose first ability is crit: wearing it at quality 2 adds exactly its main
// value to the hero's attack.
constexpr int kBow = 11102;
// Also an attack piece, but worn in part 2, so its main value comes from the same equipment type
// row as the bow's.
constexpr int kNecklace = 12101;

class RoleTest : public MainScreenFixture {
protected:
    RoleMod& role() { return *dynamic_cast<RoleMod*>(Game::mainScene->page(EPageType::role)); }
    // The live collections of pieces, materials and heroes. They are separate from the saved lists
    // in rec(), and several tests check that both agree.
    static ModRoleData& rules() { return *Game::dataMgr->modRoleData; }
    // Parts count from 1 while the slot objects count from 0, so slot(1), the weapon, is
    // EquipUnit_0.
    static std::string slot(int part) { return kRole + "Hero/Equip/EquipUnit_" + std::to_string(part - 1); }
    static std::string bagItem(int index) { return kBag + "BagUnit_" + std::to_string(index); }
    static std::string matItem(int index) { return kMatBag + "BagUnit_" + std::to_string(index); }

    // Enters the main screen with `prepare` run on the fresh player through the role rules (so
    // saved and live collections agree), then opens the role page.
    void enterRole(const std::function<void(NativeData&)>& prepare = {}) {
        // The order matters: gold is cleared first so that prepare can set its own amount, and the
        // hero's attributes are computed last so that they include whatever prepare put on.
        enterMain([&](NativeData& r) {
            r.goldNum = 0;
            if (prepare) prepare(r);
            Game::dataMgr->roleData->setHeroAttr();
        });
        openPage("Role");
        settle();
    }
    static void give(int id, int quality, int times = 1) {
        // Goes through the rules once for each piece, so three equal pieces are three entries in
        // the bag and not one entry with a count.
        for (int i = 0; i < times; ++i) rules().getItem(*ItemData::createEquip(id, quality));
    }
    static void wear(int id, int quality) {
        // Depends on the new piece being appended: the last entry of the bag is taken to be the
        // one just given.
        give(id, quality);
        rules().putOnEquip(rules().equipBagList.back());
    }
    static int finalAttr(EAttrType type) {
        // The attributes are fractional and are rounded up here to compare with the whole number
        // on the page. The type has to be present, as the found pointer is dereferenced directly.
        return static_cast<int>(std::ceil(*Game::dataMgr->roleData->finalAttrDic.find(type)));
    }
    int attackShown() { return std::stoi(text(kRole + "Hero/Attack/Text")); }
    bool roleRed() { return shown(kMain + "Bottom/RoleBtn/Red"); }
    // The last `count` sounds, oldest first.
    std::vector<std::string> lastSounds(std::size_t count) {
        const auto& all = h.oneShots();
        // Limited to the number of sounds there are, so asking for more returns the whole list and
        // does not reach before its start.
        return {all.end() - static_cast<std::ptrdiff_t>(std::min(count, all.size())), all.end()};
    }
    // Whether each ability row of an equipment layer is drawn opaque (active).
    std::vector<bool> ablityActive(const std::string& layer) {
        // Filled in the order of the rows, so entry k of the result is ability row k.
        std::vector<bool> out;
        for (const auto& name : d.childNames(layer + "Abilities", true))
            out.push_back(d.find(layer + "Abilities/" + name + "/Ablity")->getComponent<engine::Text>()->color().a == 1.0f);
        return out;
    }
    // The argument is the level the part has now: partCost(0) is the price of going from level 0
    // to 1.
    static const TEquipLevel& partCost(int level) { return *TableData::getTEquipLevelData(level); }
};

}  // namespace

TEST_F(RoleTest, ADrawnPieceIsWornByATapRaisesTheAttackByItsMainValueAndComesOffAgain) {
    enterMain([](NativeData& r) {
        r.isDayFreeEquip = true;
        // All cells get the same piece, so the result is known whichever cell the draw stops on.
        for (auto& cell : r.shopEquipList) {
            cell->id = kBow;
            cell->quality = 2;
            cell->isGet = false;
        }
    });
    openPage("Shop");
    tap(kMain + "Pages/Shop/Scroll/Content/Equip/Draw");
    // Nothing is skipped here: the draw runs its course, hence the longer limit before the reward
    // has to appear.
    ASSERT_TRUE(d.runUntil([&] { return layerOpen(TLayer::RewardLayer); }, 2000));
    settle();
    tap(kUi + "RewardLayer/Sure");
    openPage("Role");
    settle();

    ASSERT_EQ(role().equipBagList().size(), 1u) << "the drawn piece lies in the equipment bag";
    EXPECT_EQ(d.sprite(bagItem(0) + "/Icon"), "equip_11102");
    EXPECT_EQ(d.sprite(bagItem(0) + "/Quality"), "itemQuality_2");
    EXPECT_TRUE(shown(bagItem(0) + "/Up")) << "nothing is worn in its part";
    // Measured with nothing worn. The checks after putting on and taking off compare with this
    // number.
    const int before = attackShown();
    EXPECT_EQ(before, finalAttr(EAttrType::attack));

    tap(bagItem(0));
    settle();
    ASSERT_TRUE(layerOpen(TLayer::EquipLayer));
    EXPECT_EQ(layerZ(TLayer::EquipLayer), 1);
    EXPECT_EQ(text(kEquipLayer + "Name"), "紫晶法杖");
    EXPECT_EQ(d.find(kEquipLayer + "Name")->getComponent<engine::Text>()->color(), RoleView::qualityColor(2));
    // The arrays start at quality 1, so quality 2 is read at index 1.
    const int main = TableData::getTEquipTypeData(1)->mainArr[1];
    EXPECT_EQ(text(kEquipLayer + "Attack/Text"), std::to_string(main));
    EXPECT_TRUE(shown(kEquipLayer + "Attack"));
    EXPECT_FALSE(shown(kEquipLayer + "Hp"));
    EXPECT_TRUE(shown(kEquipLayer + "PutOn"));
    EXPECT_TRUE(shown(kEquipLayer + "PutOn/Red"));
    EXPECT_FALSE(shown(kEquipLayer + "TakeOff"));
    // Looking at a piece leaves it in the bag; it goes when it is put on.
    EXPECT_EQ(role().equipBagList().size(), 1u);

    // Both events are registered before the tap, so heard records their order too: the change of
    // equipment comes first, the check for possible improvements second.
    listen(EEvent::changeEquip);
    listen(EEvent::checkRoleUp);
    tap(kEquipLayer + "PutOn");
    // No step follows the tap, so the closed layer, the emptied bag, the slot and the new attack
    // are all results of the tap itself.
    EXPECT_FALSE(layerOpen(TLayer::EquipLayer));
    EXPECT_EQ(heard, (std::vector<EEvent>{EEvent::changeEquip, EEvent::checkRoleUp}));
    EXPECT_EQ(role().equipBagList().size(), 0u);
    EXPECT_EQ(d.sprite(slot(1) + "/Icon"), "equip_11102");
    EXPECT_TRUE(shown(slot(1) + "/Icon"));
    EXPECT_FALSE(shown(slot(1) + "/Part"));
    EXPECT_EQ(text(slot(1) + "/Level"), "Lv.0");
    EXPECT_EQ(attackShown(), before + main);
    EXPECT_EQ(rec().wearEquipList[0]->id, kBow);

    // The same layer serves worn pieces; opened from a slot it offers to take the piece off.
    tap(slot(1));
    settle();
    ASSERT_TRUE(layerOpen(TLayer::EquipLayer));
    EXPECT_TRUE(shown(kEquipLayer + "TakeOff"));
    EXPECT_FALSE(shown(kEquipLayer + "PutOn"));
    tap(kEquipLayer + "TakeOff");
    EXPECT_FALSE(layerOpen(TLayer::EquipLayer));
    EXPECT_EQ(attackShown(), before);
    ASSERT_EQ(role().equipBagList().size(), 1u);
    EXPECT_EQ(d.sprite(bagItem(0) + "/Icon"), "equip_11102");
    EXPECT_TRUE(shown(slot(1) + "/Part"));
    EXPECT_EQ(text(slot(1) + "/Part"), "武器");
    EXPECT_FALSE(shown(slot(1) + "/Icon"));
    // An empty part is a null entry in the saved list, and part 1 sits at index 0.
    EXPECT_EQ(rec().wearEquipList[0], nullptr);
}

TEST_F(RoleTest, APartLevelUpPaysGoldAndRuneStonesAndAShortageMakesTheGoldOffer) {
    // The tables are built with the player data, when the game starts.
    TEquipLevel first, second;
    enterRole([&](NativeData& r) {
        first = partCost(0);
        second = partCost(1);
        wear(kBow, 2);
        give(kBow, 2);  // a second bow in the bag: raising its part raises the worn one
        // One coin less than both level-ups cost together. After the first is paid, second.gold -
        // 1 remains, which is the shortage the later steps need.
        r.goldNum = first.gold + second.gold - 1;
        rules().changeBagMaterial(101, first.scoll + second.scoll);
    });
    const int before = attackShown();
    // The worn bow has left the bag, so the first cell holds the second bow.
    tap(bagItem(0));
    settle();
    ASSERT_TRUE(layerOpen(TLayer::EquipLayer));
    // The part's level limit comes from the table row of the player's level, here 1.
    const int cap = TableData::getTPlayerLevelData(1)->equipMaxLevel;
    EXPECT_EQ(text(kEquipLayer + "Level"), "等级：0/" + std::to_string(cap));
    EXPECT_EQ(text(kEquipLayer + "Gold/Text"), std::to_string(rec().goldNum) + "/" + std::to_string(first.gold));
    EXPECT_EQ(d.find(kEquipLayer + "Gold/Text")->getComponent<engine::Text>()->color(), RoleView::kCostEnough);
    EXPECT_EQ(d.sprite(kEquipLayer + "Scroll/Icon"), TableData::getTMaterialData(101)->icon);
    EXPECT_TRUE(shown(kEquipLayer + "LevelUp/Red"));
    EXPECT_FALSE(shown(kEquipLayer + "PutOn/Red")) << "an equal piece is worn already";

    listen(EEvent::equipPartLevelUp);
    listen(EEvent::checkRoleUp);
    const int gold = rec().goldNum;
    tap(kEquipLayer + "LevelUp");
    // The upgrade sound comes before the tip's own sound.
    EXPECT_EQ(lastSounds(2), (std::vector<std::string>{TAudio::ui_upgrade, TAudio::ui_tip}));
    EXPECT_EQ(lastTip(), textOf(51));
    EXPECT_EQ(heard, (std::vector<EEvent>{EEvent::equipPartLevelUp, EEvent::checkRoleUp}));
    EXPECT_EQ(rec().goldNum, gold - first.gold);
    EXPECT_EQ(rules().getBagMaterialNum(101), second.scoll);
    EXPECT_EQ(rec().partLevelList[0], 1);
    ASSERT_TRUE(layerOpen(TLayer::EquipLayer)) << "the layer stays open";
    EXPECT_EQ(text(kEquipLayer + "Level"), "等级：1/" + std::to_string(cap));
    const TEquipType& attack = *TableData::getTEquipTypeData(1);
    // A piece's main value is its base plus its gain for each part level. At level 1 and quality 2
    // that is mainArr[1] + mainUpArr[1].
    EXPECT_EQ(text(kEquipLayer + "Attack/Text"), std::to_string(attack.mainArr[1] + attack.mainUpArr[1]));
    EXPECT_EQ(text(kEquipLayer + "Gold/Text"), std::to_string(rec().goldNum) + "/" + std::to_string(second.gold));
    EXPECT_EQ(d.find(kEquipLayer + "Gold/Text")->getComponent<engine::Text>()->color(), RoleView::kCostShort);
    EXPECT_EQ(text(slot(1) + "/Level"), "Lv.1") << "the worn slot shows its part's new level";
    // The layer shows the bow from the bag, yet the attack rises, because the level belongs to the
    // part and so counts for the worn bow.
    EXPECT_EQ(attackShown(), before + attack.mainUpArr[1]);

    // One gold short: the top-up layer over this one, while gold videos are left today.
    tap(kEquipLayer + "LevelUp");
    // The refused attempt leaves the part at level 1.
    EXPECT_EQ(rec().partLevelList[0], 1);
    ASSERT_TRUE(layerOpen(TLayer::AddResLayer));
    EXPECT_EQ(layerZ(TLayer::AddResLayer), 2);
    Game::uiMgr->closeLayer(TLayer::AddResLayer);
    // With today's gold videos used up there is nothing to offer, so the same tap gives a tip in
    // place of the top-up layer.
    rec().dayAdsGoldCount = TConstant::dayAdsGoldCount;
    tap(kEquipLayer + "LevelUp");
    EXPECT_FALSE(layerOpen(TLayer::AddResLayer));
    EXPECT_EQ(lastTip(), textOf(20));

    // Enough gold but no rune stones left.
    rec().goldNum = second.gold;
    rules().changeBagMaterial(101, -second.scoll);
    // The record and the bag were changed directly; this event makes the open layer redraw its
    // cost lines.
    Game::evnetMgr->sendEvent(EEvent::playerResChange);
    EXPECT_EQ(text(kEquipLayer + "Scroll/Text"), "0/" + std::to_string(second.scoll));
    EXPECT_EQ(d.find(kEquipLayer + "Scroll/Text")->getComponent<engine::Text>()->color(), RoleView::kCostShort);
    tap(kEquipLayer + "LevelUp");
    EXPECT_EQ(lastTip(), textOf(23));
    // The gold is untouched although there was enough of it: a shortage of stones stops the
    // level-up before anything is paid.
    EXPECT_EQ(rec().goldNum, second.gold);
}

TEST_F(RoleTest, ThreeEqualPiecesMergeIntoTheNextQualityAndQuickMergeDoesTheSameInOnePass) {
    enterRole([](NativeData&) {
        // The bows take cells 0 to 2 and the necklaces cells 3 to 8.
        give(kBow, 1, 3);
        give(kNecklace, 1, 6);
    });
    ASSERT_EQ(role().equipBagList().size(), 9u);
    EXPECT_TRUE(shown(bagItem(0) + "/Up"));
    // The middle bow is tapped on purpose. Its partners lie on both sides of it, and the merged
    // piece still has to end up in the first cell.
    tap(bagItem(1));
    settle();
    EXPECT_TRUE(shown(kEquipLayer + "Merge/Red"));
    // The six rows belong to qualities 2 to 7, so a piece of quality 1 has none active.
    EXPECT_EQ(ablityActive(kEquipLayer), (std::vector<bool>{false, false, false, false, false, false}));
    tap(kEquipLayer + "Merge");
    EXPECT_FALSE(layerOpen(TLayer::EquipLayer));
    EXPECT_EQ(lastTip(), textOf(52));
    // Each merge takes away two pieces: 9 become 7 here, and the two necklace merges below bring 7
    // down to 3.
    ASSERT_EQ(role().equipBagList().size(), 7u);
    EXPECT_EQ(rules().equipBagList[0]->id, kBow) << "the merged bow stays, its two partners left the bag";
    EXPECT_EQ(rules().equipBagList[0]->quality, 2);
    EXPECT_EQ(rules().equipBagList[1]->id, kNecklace);
    EXPECT_EQ(d.sprite(bagItem(0) + "/Quality"), "itemQuality_2");

    // Six equal necklaces: two merges in one pass, as two single merges would make.
    tap(kRole + "Bags/Merge");
    EXPECT_EQ(lastTip(), textOf(76));
    ASSERT_EQ(role().equipBagList().size(), 3u);
    int necklaces = 0;
    for (const auto& item : rules().equipBagList)
        if (item->id == kNecklace) {
            EXPECT_EQ(item->quality, 2);
            ++necklaces;
        }
    EXPECT_EQ(necklaces, 2);
    // The saved list has to shrink together with the live one.
    EXPECT_EQ(rec().equipBagList.size(), 3u);
    // What is left is one bow and two necklaces, all of quality 2. Two equal pieces are one short
    // of a merge, so the pass changes nothing and gives another tip.
    tap(kRole + "Bags/Merge");
    EXPECT_EQ(lastTip(), textOf(77));
    EXPECT_EQ(role().equipBagList().size(), 3u);

    // A top-quality piece cannot merge.
    rules().equipBagList[0]->quality = 7;
    // With the piece raised to 7 above, these make three equal ones, so the quality is the sole
    // reason for the refusal.
    rules().getItem(*ItemData::createEquip(rules().equipBagList[0]->id, 7));
    rules().getItem(*ItemData::createEquip(rules().equipBagList[0]->id, 7));
    // Makes the page draw the pieces that were added behind its back.
    Game::evnetMgr->sendEvent(EEvent::getReward);
    tap(bagItem(0));
    settle();
    // At quality 7 the light takes the place of the plain quality frame, in the layer and in the
    // bag cell alike.
    EXPECT_TRUE(shown(kEquipLayer + "Item/Light"));
    EXPECT_FALSE(shown(kEquipLayer + "Item/Quality"));
    EXPECT_TRUE(shown(bagItem(0) + "/Light"));
    EXPECT_EQ(ablityActive(kEquipLayer), std::vector<bool>(6, true));
    tap(kEquipLayer + "Merge");
    EXPECT_EQ(lastTip(), textOf(34));
    EXPECT_TRUE(layerOpen(TLayer::EquipLayer));
}

TEST_F(RoleTest, TheHeroLayerLevelsTheCurrentHeroAndSwitchesToUnlockedHeroesOnly) {
    THeroLevel first;
    enterRole([&](NativeData& r) {
        first = *TableData::getTHeroLevelData(1);
        reached(r, 4);  // hero 2 unlocks at chapter 4, hero 3 at 9
        // Again one coin less than two level-ups cost, so the first succeeds and the second falls
        // short by one.
        r.goldNum = first.price + TableData::getTHeroLevelData(2)->price - 1;
        rules().changeBagMaterial(HeroLayer::kBadgeId, 100);
    });
    EXPECT_TRUE(shown(kRole + "Hero/HeroBtn/Red"));
    tap(kRole + "Hero/HeroBtn");
    settle();
    ASSERT_TRUE(layerOpen(TLayer::HeroLayer));
    EXPECT_EQ(layerZ(TLayer::HeroLayer), 0);
    const std::string head = kHero + "Heads/HeadUnit_";
    EXPECT_EQ(d.childNames(kHero + "Heads", true).size(), 4u);
    // The lit background, headBack_1, marks the current hero. A hero that is still locked uses its
    // grey icon, as head 2 does.
    EXPECT_EQ(d.sprite(head + "0/Back"), "headBack_1");
    EXPECT_EQ(d.sprite(head + "1/Back"), "headBack_0");
    EXPECT_EQ(d.sprite(head + "1/Icon"), "hero_2");
    EXPECT_EQ(d.sprite(head + "2/Icon"), "hero_3_2");
    EXPECT_TRUE(shown(head + "2/Lock"));
    EXPECT_FALSE(shown(head + "2/Unlock"));
    EXPECT_FALSE(shown(head + "2/Red")) << "a locked hero never shows the level-up mark";
    EXPECT_TRUE(shown(head + "0/Red"));
    const int cap = TableData::getTPlayerLevelData(1)->heroMaxLevel;
    EXPECT_EQ(text(kHero + "Name"), "阿文");
    EXPECT_EQ(text(kHero + "Level"), "等级：1/" + std::to_string(cap));
    EXPECT_EQ(text(kHero + "Gold/Text"), std::to_string(rec().goldNum) + "/" + std::to_string(first.price));
    EXPECT_EQ(text(kHero + "Badge/Text"), "100/" + std::to_string(first.badge));
    EXPECT_EQ(text(kHero + "Skill/Des"), "10级解锁英雄技能");
    EXPECT_FALSE(shown(kHero + "Skill/Icon"));
    EXPECT_TRUE(shown(kHero + "Skill/Lock"));
    ASSERT_EQ(d.childNames(kHero + "Model").size(), 1u);

    tap(kHero + "LevelUp");
    EXPECT_EQ(lastTip(), textOf(53));
    // The level is kept twice, in the live hero and in the saved record, and both must move.
    EXPECT_EQ(rules().heroDic.find(1)->get()->level, 2);
    EXPECT_EQ(rec().heroDic[1], 2);
    EXPECT_EQ(rec().goldNum, TableData::getTHeroLevelData(2)->price - 1);
    EXPECT_EQ(rules().getBagMaterialNum(HeroLayer::kBadgeId), 100 - first.badge);
    EXPECT_TRUE(layerOpen(TLayer::HeroLayer));
    EXPECT_EQ(text(kHero + "Level"), "等级：2/" + std::to_string(cap));
    EXPECT_EQ(text(kHero + "Attack/Text"), std::to_string(rules().heroDic.find(1)->get()->attack));
    EXPECT_EQ(text(head + "0/Unlock/Level"), "Lv.2");
    EXPECT_EQ(text(kRole + "Hero/Level"), "Lv.2") << "the role page behind follows";
    EXPECT_EQ(attackShown(), finalAttr(EAttrType::attack));
    // After paying, the gold is one short of the next price, so both marks go out even though
    // badges may remain.
    EXPECT_FALSE(shown(kHero + "LevelUp/Red"));
    EXPECT_FALSE(shown(head + "0/Red"));

    // One gold short: the gold offer at z 2.
    tap(kHero + "LevelUp");
    ASSERT_TRUE(layerOpen(TLayer::AddResLayer));
    EXPECT_EQ(layerZ(TLayer::AddResLayer), 2);
    Game::uiMgr->closeLayer(TLayer::AddResLayer);
    // A gold top-up refreshes the cost line and the marks while the layer is open.
    rec().changePlayerGold(1);
    // The coin was added directly to the record. The event refreshes the layer while it stays
    // open.
    Game::evnetMgr->sendEvent(EEvent::playerResChange);
    EXPECT_TRUE(shown(kHero + "LevelUp/Red"));
    EXPECT_TRUE(shown(head + "0/Red")) << "and the current hero's head";
    EXPECT_EQ(d.find(kHero + "Gold/Text")->getComponent<engine::Text>()->color(), RoleView::kCostEnough);

    // Tapping a locked hero gives the tip naming the chapter and leaves the current hero as it
    // was.
    tap(head + "2");
    EXPECT_EQ(lastTip(), "通过第9章解锁");
    EXPECT_EQ(rec().nowHero, 1);

    listen(EEvent::switchHero);
    listen(EEvent::checkRoleUp);
    tap(head + "1");
    // The switch is announced first and the check for improvements follows, so that check already
    // sees the new hero.
    EXPECT_EQ(heard, (std::vector<EEvent>{EEvent::switchHero, EEvent::checkRoleUp}));
    EXPECT_EQ(rec().nowHero, 2);
    EXPECT_EQ(d.sprite(head + "1/Back"), "headBack_1");
    EXPECT_EQ(d.sprite(head + "1/Rect"), "headRect_1");
    EXPECT_EQ(d.sprite(head + "0/Back"), "headBack_0");
    EXPECT_EQ(text(kHero + "Name"), "虎哥");
    // Still a single child: the first hero's model has to be gone from the layer before the new
    // one counts as shown.
    ASSERT_EQ(d.childNames(kHero + "Model").size(), 1u);
    EXPECT_EQ(d.find(kHero + "Model")->children().front()->getComponent<BaseUnit>()->unitTag, "HeroShowUnit_2");
    EXPECT_EQ(text(kRole + "Hero/Name"), "虎哥");
    EXPECT_EQ(d.find(kRole + "Hero/Model")->children().front()->getComponent<BaseUnit>()->unitTag, "HeroShowUnit_2");
    EXPECT_EQ(attackShown(), finalAttr(EAttrType::attack));
    EXPECT_EQ(Game::dataMgr->roleData->heroTableData->id, 2);
}

TEST_F(RoleTest, TheAbilityRowsAndTheHeroSkillOpenWithTheHerosLevel) {
    enterRole();
    // Pairs of hero level and number of unlocked rows, placed on the borders. Level 10 opens the
    // skill but no row yet, 20 opens the first row, and 79 and 80 lie on either side of the
    // fourth.
    for (auto [level, unlocked] : std::vector<std::pair<int, int>>{{9, 0}, {10, 0}, {20, 1}, {79, 3}, {80, 4}}) {
        HeroData& hero = **rules().heroDic.find(1);
        hero.level = level;
        // The level is set directly, so init has to derive the hero's other values again before
        // the layer reads them.
        hero.init();
        // Opened anew in each round, since the layer shows the level that the hero has when it
        // opens.
        Game::uiMgr->openLayer(TLayer::HeroLayer, 0, nullptr);
        settle();
        const auto rows = d.childNames(kHero + "Abilities", true);
        ASSERT_EQ(rows.size(), 4u);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const std::string row = kHero + "Abilities/" + rows[k] + "/";
            EXPECT_EQ(text(row + "Level"), std::to_string(TConstant::heroAbilityUnlockLevelArr[k]) + "级");
            // Rows open from the first downward, so row k is open when k is below the count: at
            // level 20 row 0 has the unlocked colour and rows 1 to 3 the locked one.
            EXPECT_EQ(d.find(row + "Level")->getComponent<engine::Text>()->color(),
                      static_cast<int>(k) < unlocked ? HeroAbilityUnit::kUnlocked : HeroAbilityUnit::kLocked)
                << "level " << level << ", row " << k;
        }
        EXPECT_EQ(text(kHero + "Abilities/" + rows[0] + "/Ablity"),
                  "所有英雄" + TableData::getTAbilityData(TableData::getTHeroData(1)->abilityArr[0])->describe);
        const TSkill* skill = TableData::getTSkillData(TableData::getTHeroData(1)->skillId);
        // The skill has a border of its own, level 10, independent of the rows.
        EXPECT_EQ(shown(kHero + "Skill/Icon"), level >= 10) << level;
        EXPECT_EQ(shown(kHero + "Skill/Lock"), level < 10) << level;
        if (level >= 10) {
            EXPECT_EQ(text(kHero + "Skill/Des"), skill->describe);
            EXPECT_EQ(d.sprite(kHero + "Skill/Icon"), skill->icon);
        }
        Game::uiMgr->closeLayer(TLayer::HeroLayer);
    }
}

TEST_F(RoleTest, TheRoleTabsRedPointLightsExactlyWhileSomethingCanBeImproved) {
    enterRole();
    EXPECT_FALSE(roleRed()) << "a new player without gold has nothing to improve";

    // A reward brings a piece for an empty part.
    rules().getItem(*ItemData::createEquip(kBow, 2));
    // Two events do two jobs here: the reward event has the bag redrawn, and the check that
    // follows recomputes the tab's mark.
    Game::evnetMgr->sendEvent(EEvent::getReward);
    Game::evnetMgr->sendEvent(EEvent::checkRoleUp);
    EXPECT_TRUE(roleRed());
    EXPECT_TRUE(shown(bagItem(0) + "/Up"));

    tap(bagItem(0));
    settle();
    tap(kEquipLayer + "PutOn");
    EXPECT_FALSE(roleRed()) << "nothing left to wear, merge or raise";
    EXPECT_FALSE(shown(slot(1) + "/Up"));

    // An equal piece is no improvement; two of them make a merge for the worn one.
    give(kBow, 2);
    // One bow is worn and one lies in the bag. They are equal in quality and two are too few to
    // merge, so nothing may light up.
    Game::evnetMgr->sendEvent(EEvent::getReward);
    Game::evnetMgr->sendEvent(EEvent::checkRoleUp);
    EXPECT_FALSE(roleRed());
    EXPECT_FALSE(shown(bagItem(0) + "/Up"));
    give(kBow, 2);
    // Now the worn bow has two equal partners in the bag, which makes three and lights the mark on
    // its slot.
    Game::evnetMgr->sendEvent(EEvent::getReward);
    Game::evnetMgr->sendEvent(EEvent::checkRoleUp);
    EXPECT_TRUE(roleRed());
    EXPECT_TRUE(shown(slot(1) + "/Up"));
    EXPECT_FALSE(shown(bagItem(0) + "/Up")) << "a bag piece has one partner only: the worn piece is no partner";
    // Uses up both bag pieces for the worn one, which leaves the bag empty and nothing more to
    // improve.
    tap(kRole + "Bags/Merge");
    EXPECT_FALSE(roleRed());
    EXPECT_EQ(rules().equipDic.find(1)->get()->quality, 3) << "the worn piece merged first";
    EXPECT_TRUE(rules().equipBagList.empty());

    // Gold and rune stones for the weapon's part: the slot's arrow and the tab light on a gold change.
    rec().changePlayerGold(partCost(0).gold);
    // Exactly the price of one step is given, so the level-up spends it all and the arrow and the
    // tab go dark again afterwards.
    rules().changeBagMaterial(101, partCost(0).scoll);
    Game::evnetMgr->sendEvent(EEvent::playerResChange);
    EXPECT_TRUE(roleRed());
    EXPECT_TRUE(shown(slot(1) + "/Up"));
    tap(slot(1));
    settle();
    tap(kEquipLayer + "LevelUp");
    Game::uiMgr->closeLayer(TLayer::EquipLayer);
    EXPECT_FALSE(shown(slot(1) + "/Up")) << "the slot refreshes on the part level-up";
    EXPECT_FALSE(roleRed());

    // The hero's level-up lights the hero button and the tab.
    rec().changePlayerGold(TableData::getTHeroLevelData(1)->price);
    // The same pattern for the hero: price and badges for one level, spent by the one tap below.
    rules().changeBagMaterial(HeroLayer::kBadgeId, TableData::getTHeroLevelData(1)->badge);
    Game::evnetMgr->sendEvent(EEvent::playerResChange);
    EXPECT_TRUE(roleRed());
    EXPECT_TRUE(shown(kRole + "Hero/HeroBtn/Red"));
    tap(kRole + "Hero/HeroBtn");
    settle();
    tap(kHero + "LevelUp");
    EXPECT_FALSE(roleRed());
    EXPECT_FALSE(shown(kRole + "Hero/HeroBtn/Red"));
}

TEST_F(RoleTest, RewardIconsAndLotteryCellsOpenTheirCardsWithTheItemsNameAndNumbers) {
    enterMain([](NativeData& r) {
        // Index 1 is part 2, where necklaces are worn. The lottery card has to take this level
        // into account.
        r.partLevelList[1] = 3;  // necklaces
        r.shopEquipList[0]->id = kNecklace;
        r.shopEquipList[0]->quality = 7;
        r.shopEquipList[1]->id = 25101;
        r.shopEquipList[1]->quality = 3;
    });
    // A lottery cell: the plain frame even at quality 7, the main value at the player's part level.
    openPage("Shop");
    tap(kMain + "Pages/Shop/Scroll/Content/Equip/Cells/Cell0");
    settle();
    ASSERT_TRUE(layerOpen(TLayer::ShowEquipLayer));
    EXPECT_EQ(layerZ(TLayer::ShowEquipLayer), 5);
    const TEquipType& attack = *TableData::getTEquipTypeData(1);
    EXPECT_EQ(text(kShowEquip + "Name"), TableData::getTEquipData(kNecklace)->name);
    EXPECT_EQ(d.find(kShowEquip + "Name")->getComponent<engine::Text>()->color(), RoleView::qualityColor(7));
    // Quality 7 is read at index 6, and part level 3 adds its gain three times: mainArr[6] + 3 *
    // mainUpArr[6].
    EXPECT_EQ(text(kShowEquip + "Attack/Text"), std::to_string(attack.mainArr[6] + 3 * attack.mainUpArr[6]));
    EXPECT_EQ(d.sprite(kShowEquip + "Item/Quality"), "itemQuality_7");
    EXPECT_EQ(d.sprite(kShowEquip + "Item/Jiao"), "jiao_7");
    EXPECT_EQ(d.sprite(kShowEquip + "Item/Part"), "part_2");
    EXPECT_EQ(ablityActive(kShowEquip), std::vector<bool>(6, true));
    Game::uiMgr->closeLayer(TLayer::ShowEquipLayer);

    // An hp piece of quality 3: two active rows of six, on the hp line.
    tap(kMain + "Pages/Shop/Scroll/Content/Equip/Cells/Cell1");
    settle();
    const TEquipType& hp = *TableData::getTEquipTypeData(2);
    EXPECT_TRUE(shown(kShowEquip + "Hp"));
    EXPECT_FALSE(shown(kShowEquip + "Attack"));
    // Quality 3 is read at index 2. This piece's part has not been raised, so no gain is added.
    EXPECT_EQ(text(kShowEquip + "Hp/Text"), std::to_string(hp.mainArr[2]));
    // Quality 3 opens the rows of qualities 2 and 3 and leaves the other four faint.
    EXPECT_EQ(ablityActive(kShowEquip), (std::vector<bool>{true, true, false, false, false, false}));
    const std::string row = kShowEquip + "Abilities/" + d.childNames(kShowEquip + "Abilities", true)[2] + "/";
    EXPECT_EQ(d.sprite(row + "Quality"), "ability_4") << "row k belongs to quality k + 2";
    // An inactive row is drawn at half opacity, which is why ablityActive asks for exactly 1.
    EXPECT_FLOAT_EQ(d.find(row + "Quality")->getComponent<engine::Image>()->color().a, 0.5f);
    Game::uiMgr->closeLayer(TLayer::ShowEquipLayer);

    // Reward icons in the sign-in layer.
    tap(kMain + "Top/Head");
    settle();
    tap(kUi + "PlayerInfoLayer/Sign");
    settle();
    ASSERT_TRUE(layerOpen(TLayer::SignLayer));
    // One icon of equipment and one of any other kind is enough, so further icons of a kind
    // already seen are skipped.
    bool sawEquip = false, sawOther = false;
    for (RewardUnit* object : d.find(kUi + "SignLayer")->getComponentsInChildren<RewardUnit>()) {
        const ItemDataPtr item = object->data;
        // An icon object without an item has no card to open.
        if (!item) continue;
        const bool equip = item->type == static_cast<int>(EItemType::equip);
        if ((equip && sawEquip) || (!equip && sawOther)) continue;
        ASSERT_TRUE(d.click(object->object().path())) << object->object().path();
        settle();
        if (equip) {
            sawEquip = true;
            ASSERT_TRUE(layerOpen(TLayer::ShowEquipLayer));
            EXPECT_EQ(text(kShowEquip + "Name"), TableData::getTEquipData(item->id)->name);
            Game::uiMgr->closeLayer(TLayer::ShowEquipLayer);
        } else {
            sawOther = true;
            ASSERT_TRUE(layerOpen(TLayer::MaterialLayer));
            EXPECT_EQ(layerZ(TLayer::MaterialLayer), 5);
            EXPECT_EQ(text(kMaterial + "Item/Num"), std::to_string(item->num));
            EXPECT_FALSE(text(kMaterial + "Name").empty());
            EXPECT_FALSE(text(kMaterial + "Des").empty());
            EXPECT_EQ(d.sprite(kMaterial + "Item/Icon"), item->icon);
            Game::uiMgr->closeLayer(TLayer::MaterialLayer);
        }
    }
    // Equipment is left optional: its card is checked above through the shop cells, and the
    // sign-in days need not contain any.
    EXPECT_TRUE(sawOther) << "the sign-in days show at least one resource or material";
}

TEST_F(RoleTest, TheMaterialCardReadsTheTableOfTheItemsKind) {
    enterRole([](NativeData&) { rules().changeBagMaterial(104, 12); });
    tap(kRole + "Bags/Switch");
    EXPECT_EQ(d.sprite(kRole + "Bags/Switch"), "bag_2");
    tap(matItem(0));
    settle();
    ASSERT_TRUE(layerOpen(TLayer::MaterialLayer));
    // A card opened from the bag lies at 1, while the same layer opened from a reward icon lies at
    // 5.
    EXPECT_EQ(layerZ(TLayer::MaterialLayer), 1);
    const TMaterial& stone = *TableData::getTMaterialData(104);
    EXPECT_EQ(text(kMaterial + "Name"), stone.name);
    EXPECT_EQ(text(kMaterial + "Des"), stone.describe);
    EXPECT_EQ(text(kMaterial + "Item/Num"), "12");
    EXPECT_EQ(d.sprite(kMaterial + "Item/Icon"), stone.icon);
    Game::uiMgr->closeLayer(TLayer::MaterialLayer);
    // These kinds are opened through the manager, because the material bag on the page holds
    // materials and would not lead to them.
    for (const ItemDataPtr& item : {ItemData::createRes(1, 500), ItemData::createTool(2001, 2)}) {
        Game::uiMgr->openLayer(TLayer::MaterialLayer, 5, item);
        // An item carries the table row of its own kind. For the tool resData is null, so the name
        // and description come from toolData.
        const std::string name = item->resData ? item->resData->name : item->toolData->name;
        const std::string des = item->resData ? item->resData->describe : item->toolData->describe;
        EXPECT_EQ(text(kMaterial + "Name"), name);
        EXPECT_EQ(text(kMaterial + "Des"), des);
        EXPECT_EQ(text(kMaterial + "Item/Num"), std::to_string(item->num));
        EXPECT_EQ(d.sprite(kMaterial + "Item/Quality"), RoleView::qualityImage(item->quality));
        Game::uiMgr->closeLayer(TLayer::MaterialLayer);
    }
}

TEST_F(RoleTest, TheBagsGrowByRowsOfFiveAndThePageAlwaysOpensOnTheEquipmentBag) {
    enterRole([](NativeData&) {
        rules().changeBagMaterial(106, 3);
        rules().changeBagMaterial(101, 5);
    });
    // The constant ends in a slash for its children; without it the path names the content object
    // whose size grows.
    auto height = [&] { return d.find(kBag.substr(0, kBag.size() - 1))->getComponent<engine::UiRect>()->size.y; };
    // Measured before any piece is added, to show later that the equipment bag's growth leaves the
    // other bag alone.
    const float materialHeight = d.find(kMatBag.substr(0, kMatBag.size() - 1))->getComponent<engine::UiRect>()->size.y;
    // The height is 32 plus 123 for each row, with count / 5 + 1 rows: 4 pieces give 155, 5 give
    // 278 and 10 give 401. A full row already brings the next one with it.
    for (auto [count, expected] : std::vector<std::pair<int, float>>{{0, 155}, {4, 155}, {5, 278}, {9, 278}, {10, 401}}) {
        while (static_cast<int>(rules().equipBagList.size()) < count) give(kBow, 1);
        Game::evnetMgr->sendEvent(EEvent::getReward);
        EXPECT_FLOAT_EQ(height(), expected) << count << " pieces";
    }
    EXPECT_FLOAT_EQ(d.find(kMatBag.substr(0, kMatBag.size() - 1))->getComponent<engine::UiRect>()->size.y, materialHeight);

    EXPECT_TRUE(shown(kRole + "Bags/EquipBag"));
    EXPECT_FALSE(shown(kRole + "Bags/MaterialBag"));
    EXPECT_EQ(d.sprite(kRole + "Bags/Switch"), "bag_1");
    tap(kRole + "Bags/Switch");
    EXPECT_FALSE(shown(kRole + "Bags/EquipBag"));
    EXPECT_TRUE(shown(kRole + "Bags/MaterialBag"));
    // Before sorting, the materials stand in the order they were added, so 106 with its 3 stones
    // comes first.
    EXPECT_EQ(text(matItem(0) + "/Num"), "3");
    EXPECT_FALSE(shown(matItem(0) + "/Up"));

    // Sorting the visible material bag leaves the equipment bag's order alone.
    give(kNecklace, 4);
    // A copy of the list taken before the sort. Comparing with it afterwards checks the order as
    // well as the contents.
    const auto pieces = rules().equipBagList;
    tap(kRole + "Bags/Sort");
    EXPECT_EQ(rules().materialBagDic.entries().front().first, 101);
    EXPECT_EQ(text(matItem(0) + "/Num"), "5");
    EXPECT_EQ(rules().equipBagList, pieces);

    openPage("Shop");
    openPage("Role");
    EXPECT_TRUE(shown(kRole + "Bags/EquipBag")) << "back on the equipment bag";
    EXPECT_EQ(d.sprite(kRole + "Bags/Switch"), "bag_1");
    // This time the equipment bag is the visible one. The necklace of quality 4, added last, moves
    // ahead of the bows of quality 1.
    tap(kRole + "Bags/Sort");
    EXPECT_EQ(rules().equipBagList.front()->id, kNecklace);
    EXPECT_EQ(d.sprite(bagItem(0) + "/Quality"), "itemQuality_4");

    // An empty slot shows its part's name on the plain frame, no arrow, and a tap does nothing.
    EXPECT_EQ(text(slot(6) + "/Part"), "靴子");
    EXPECT_EQ(d.sprite(slot(6) + "/Quality"), "itemQuality_1");
    EXPECT_FALSE(shown(slot(6) + "/Up"));
    d.steps(4);
    // Counted just before the tap: an empty slot has to stay silent as well as open no layer.
    const std::size_t sounds = h.oneShots().size();
    tap(slot(6));
    EXPECT_EQ(h.oneShots().size(), sounds);
    EXPECT_EQ(Game::uiMgr->getActiveLayerCount(), 0);
}

TEST_F(RoleTest, AScreenshotOfTheRolePageShowsTheHeroAndTheWornPiecesInTheirQualityFrames) {
    enterRole([](NativeData&) {
        wear(kBow, 4);
        wear(kNecklace, 7);
        give(kNecklace, 2, 3);
        rules().changeBagMaterial(101, 8);
    });
    std::string error;
    // Half the canvas in both directions, so one pixel covers two canvas units. A null result
    // means that no renderer could be made, and the reason is in error.
    engine::Renderer* offscreen = d.addOffscreenRenderer(360, 640, &error);
    ASSERT_NE(offscreen, nullptr) << error;
    engine::Renderer& renderer = *offscreen;
    // Gives the new renderer a frame before its picture is taken.
    d.step();
    const engine::PixelImage shot = renderer.capture();
    ASSERT_EQ(shot.width, 360);

    // Canvas units (720 x 1280, centred, y up) to the shot's pixels.
    auto pixelsOf = [&](const std::string& path, auto&& counts) {
        const auto r = d.rect(path);
        // Canvas y grows upward and picture rows grow downward, so the upper edge y + height gives
        // the first row. The canvas centre (0, 0) lands on pixel (180, 320), and x = -360 on
        // column 0.
        int hits = 0;
        for (int y = static_cast<int>((640 - (r->y + r->height)) / 2); y < static_cast<int>((640 - r->y) / 2); ++y)
            for (int x = static_cast<int>((r->x + 360) / 2); x < static_cast<int>((r->x + r->width + 360) / 2); ++x)
                if (counts(shot.at(x, y))) ++hits;
        return hits;
    };
    auto near = [](const std::uint8_t* p, int r, int g, int b, int tolerance = 60) {
        // The distance is the sum of the differences in red, green and blue, not the largest of
        // them. A pixel off by 20 in each channel reaches 60 and no longer counts.
        return std::abs(p[0] - r) + std::abs(p[1] - g) + std::abs(p[2] - b) < tolerance;
    };
    // A much smaller tolerance than for the frames, so that dark drawing on the page is not
    // mistaken for the background.
    auto background = [&](const std::uint8_t* p) { return near(p, 0x14, 0x1b, 0x2d, 12); };
    // The page's own drawing, against the scene's background colour.
    const int drawn = pixelsOf(kRole + "Hero", [&](const std::uint8_t* p) { return !background(p); });
    // Nine tenths of an area of 340 by 210 pixels, that is 64260 of 71400.
    EXPECT_GT(drawn, 340 * 210 * 9 / 10) << "the hero panel is drawn";
    EXPECT_GT(pixelsOf(slot(1), [&](const std::uint8_t* p) { return near(p, 0x9b, 0x59, 0xd0); }), 100)
        << "the worn bow sits in the purple frame of quality 4";
    EXPECT_GT(pixelsOf(slot(2), [&](const std::uint8_t* p) { return near(p, 0xff, 0xf1, 0xa8); }), 100)
        << "the necklace of quality 7 has the gold frame of its own";
    EXPECT_GT(pixelsOf(kRole + "Hero/Model", [&](const std::uint8_t* p) { return near(p, 0x3f, 0xa9, 0xff); }), 0)
        << "the first hero's model";
    EXPECT_GT(pixelsOf(bagItem(0), [&](const std::uint8_t* p) { return !background(p); }), 2000);

    // The process id in the name keeps test processes running at the same time from writing to the
    // same picture.
    const auto path = std::filesystem::temp_directory_path() / ("gh_role_page_" + std::to_string(::getpid()) + ".png");
    EXPECT_TRUE(renderer.saveScreenshot(path.string()).ok());
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    std::filesystem::remove(path);
}

TEST_F(RoleTest, AnItemCardOpenedWithTheWrongKindOfItemClosesAgainWithAnError) {
    enterMain();
    // Starts the count from nothing, so the total at the end can be compared with the number of
    // cases.
    engine::Log::clearEntries();
    // Each layer gets two bad openings, among them no item at all, an equipment id without a table
    // row, and a service item.
    const std::vector<std::pair<std::string, BaseDataPtr>> cases{
        {TLayer::EquipLayer, ItemData::createMaterial(101, 1)},
        {TLayer::EquipLayer, nullptr},
        {TLayer::ShowEquipLayer, ItemData::createRes(1, 5)},
        {TLayer::ShowEquipLayer, ItemData::createEquip(99999, 2)},
        {TLayer::MaterialLayer, ItemData::createEquip(kBow, 2)},
        {TLayer::MaterialLayer, ItemData::createServer(1, 1)},
    };
    for (const auto& [layer, data] : cases) {
        Game::uiMgr->openLayer(layer, 5, data);
        EXPECT_FALSE(layerOpen(layer)) << layer;
    }
    // One error for each case: a layer that closed silently, or reported twice, would break the
    // sum.
    EXPECT_EQ(engine::Log::count(engine::LogKind::Error), cases.size());
}

TEST_F(RoleTest, EveryPieceIsToldApartByItsIconsShapeForThePartColourForTheElementAndFrameForTheQuality) {
    enterMain();
    const engine::AssetCatalogue& assets = d.catalogue();
    // Sets collect the distinct values seen, so a set of size one proves that all pieces of that
    // part or element agree.
    std::map<int, std::set<std::string>> shapesByPart;
    std::map<int, std::set<std::string>> coloursByElement;
    for (const TEquip& row : TableData::TEquipArr) {
        const engine::SpriteDesc* icon = assets.sprite(row.icon);
        ASSERT_NE(icon, nullptr) << row.icon;
        shapesByPart[row.part].insert(icon->shape);
        // The last ability is the piece's element damage step (fire 109xx ... shadow 113xx).
        const TAbility* step = TableData::getTAbilityData(row.abilityArr.back());
        ASSERT_NE(step, nullptr);
        const engine::Color c = icon->color;
        // The first number of the ability's result names the element. The colour is written as
        // text in steps of 0 to 255, which makes it comparable inside a set.
        coloursByElement[static_cast<int>(step->resultInfo[0])].insert(
            std::to_string(static_cast<int>(c.r * 255)) + "," + std::to_string(static_cast<int>(c.g * 255)) + "," +
            std::to_string(static_cast<int>(c.b * 255)));
    }
    std::set<std::string> partShapes;
    for (const auto& [part, shapes] : shapesByPart) {
        EXPECT_EQ(shapes.size(), 1u) << "part " << part << " has one shape";
        partShapes.insert(*shapes.begin());
    }
    // If two parts shared a shape, the set would hold five entries and not six. The element
    // colours and the quality frames are counted in the same way.
    EXPECT_EQ(partShapes.size(), 6u) << "six parts, six shapes";
    std::set<std::string> elementColours;
    for (const auto& [element, colours] : coloursByElement) {
        EXPECT_EQ(colours.size(), 1u) << "element " << element << " has one colour";
        elementColours.insert(*colours.begin());
    }
    EXPECT_EQ(elementColours.size(), 5u);

    std::set<std::string> frames;
    for (const TQuality& row : TableData::TQualityArr) {
        for (const std::string& name : {row.image, row.jiaoIcon, row.abilityIcon}) EXPECT_TRUE(assets.sprite(name)) << name;
        // Qualities are told apart by the outline of their frame image, not by its fill colour.
        const engine::Color o = assets.sprite(row.image)->outline;
        frames.insert(std::to_string(o.r) + "," + std::to_string(o.g) + "," + std::to_string(o.b));
    }
    EXPECT_EQ(frames.size(), 7u) << "each quality frames in a colour of its own";
    for (const THero& row : TableData::THeroArr) {
        EXPECT_TRUE(assets.sprite(row.icon)) << row.icon;
        EXPECT_TRUE(assets.sprite(row.iconGray)) << row.iconGray;
        // The hero's model is a template to be built, not a sprite, so it is looked up under its
        // own asset kind.
        EXPECT_TRUE(assets.has(engine::AssetKind::Template, row.showPrefab)) << row.showPrefab;
    }
    for (const TEquipPart& row : TableData::TEquipPartArr) EXPECT_TRUE(assets.sprite(row.icon)) << row.icon;
    for (const char* name : {"bag_1", "bag_2", "headBack_0", "headBack_1", "headRect_0", "headRect_1", "itemLight"})
        EXPECT_TRUE(assets.sprite(name)) << name;
}

TEST_F(RoleTest, StonesSignedForOverTheRolePageShowInItsMaterialBagAtOnce) {
    enterRole([](NativeData& r) {
        r.signDay = 3;  // day 4 gives a hundred weapon rune stones
        r.isSign = true;
    });
    Game::dataMgr->acceptServerTime(kServerTime);
    // The material bag is made visible before signing in, so the stones must appear in a bag that
    // is already on show.
    tap(kRole + "Bags/Switch");
    // Empty at the start, so the cell found at the end can have come from nothing but the sign-in.
    EXPECT_TRUE(d.childNames(kMatBag.substr(0, kMatBag.size() - 1), true).empty());

    tap(kMain + "Top/Head");
    settle();
    tap(kUi + "PlayerInfoLayer/Sign");
    settle();
    tap(kUi + "SignLayer/SignBtn");
    EXPECT_EQ(rec().signDay, 4);
    ASSERT_TRUE(layerOpen(TLayer::RewardLayer));
    EXPECT_EQ(text(matItem(0) + "/Num"), "100") << "the page under the layers redrew its bag";
    EXPECT_EQ(d.sprite(matItem(0) + "/Icon"), TableData::getTMaterialData(101)->icon);
}
