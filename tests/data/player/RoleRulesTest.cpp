/*
 * Checks how a player's heroes, equipment and materials change through level-ups, merges, wearing
 * and sorting. The fixture starts the game data and keeps a pointer to its role part; the tests
 * put pieces, gold and materials in place, call the role's methods and read the outcome. Live
 * lists and the saved record are both examined, since a change must reach the two of them. The
 * checks and single actions answer with a code, 0 meaning allowed or done, while QuickMerge
 * returns its number of merges.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/tables/TableData.h"
#include "support/PlayerDataFixture.h"

namespace {

constexpr int kWeapon = 11102;  // an attack piece of part 1, unlocked from the start
constexpr int kBadge = 301;
constexpr int kWeaponStone = 101;

class RoleRulesTest : public testsupport::PlayerDataFixture {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        start();
        endFrame();
        role = dm.modRoleData.get();
    }
    // New pieces go to the end of the bag, so back() is the one just granted. The pointer is the
    // bag's own object, so a later merge shows through it.
    ItemDataPtr bagPiece(int id, int quality) {
        role->getItem(*ItemData::createEquip(id, quality));
        return role->equipBagList.back();
    }
    // changeBagMaterial takes a difference, so the held count is taken off before the wanted one
    // is added.
    void setMaterial(int id, int count) {
        role->changeBagMaterial(id, -role->getBagMaterialNum(id));
        if (count > 0) role->changeBagMaterial(id, count);
    }
    std::vector<int> bagQualities() const {
        std::vector<int> q;
        for (const auto& item : role->equipBagList) q.push_back(item->quality);
        return q;
    }

    ModRoleData* role = nullptr;
};

// One step of a series: setup alters the state left by the step before, and code is the answer
// expected then.
struct CodeCase {
    const char* name;
    std::function<void()> setup;
    int code;
};

TEST_F(RoleRulesTest, HeroLevelUpChecksCapThenBadgesThenGold) {
    HeroData& hero = *role->heroDic.begin()->second;
    const THeroLevel& cost = *TableData::getTHeroLevelData(1);
    // The steps share one hero and one record, so their order matters: "gold short" relies on the
    // level 1 set just before it. The earlier steps lack several things at once, which shows the
    // refusal that wins.
    for (const CodeCase& c : std::vector<CodeCase>{
             {"at the cap, nothing to pay with", [&] { hero.level = 10, hero.init(), setMaterial(kBadge, 0), rec().goldNum = 0; }, 1},
             {"badges and gold short", [&] { hero.level = 1, hero.init(), setMaterial(kBadge, cost.badge - 1); }, 2},
             {"gold short", [&] { setMaterial(kBadge, cost.badge), rec().goldNum = cost.price - 1; }, 3},
             {"enough of all", [&] { rec().goldNum = cost.price; }, 0},
         }) {
        SCOPED_TRACE(c.name);
        c.setup();
        EXPECT_EQ(role->checkHeroLevelUp(hero), c.code);
    }
    // The last step left exactly one level's price, so paying brings gold and badges to 0.
    EXPECT_EQ(role->heroLevelUp(hero), 0);
    EXPECT_EQ(hero.level, 2);
    EXPECT_EQ(rec().goldNum, 0);
    EXPECT_EQ(role->getBagMaterialNum(kBadge), 0);
    EXPECT_EQ(*rec().heroDic.find(hero.id), 2);
    // Level 2 is one growth step above the base, rounded up once, after the sum.
    EXPECT_EQ(hero.attack, static_cast<int>(std::ceil(hero.tableData->attackGrow + hero.tableData->attack)));
    auto logs = sentLogs<LogRoleHeroLevelUpData>();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]->heroLevel, 2);
    // Paying again with nothing left is refused and changes nothing.
    EXPECT_EQ(role->heroLevelUp(hero), 2);
    EXPECT_EQ(hero.level, 2);
}

TEST_F(RoleRulesTest, PartLevelUpChecksCapThenGoldThenStones) {
    auto piece = bagPiece(kWeapon, 1);
    // Row 0 prices the step from part level 0 to 1, and partLevelList[0] belongs to part 1.
    const TEquipLevel& cost = *TableData::getTEquipLevelData(0);
    for (const CodeCase& c : std::vector<CodeCase>{
             {"at the cap, nothing to pay with", [&] { rec().partLevelList[0] = 10, rec().goldNum = 0; }, 3},
             {"gold and stones short", [&] { rec().partLevelList[0] = 0, rec().goldNum = cost.gold - 1; }, 1},
             {"stones short", [&] { rec().goldNum = cost.gold, setMaterial(kWeaponStone, cost.scoll - 1); }, 2},
             {"enough of all", [&] { setMaterial(kWeaponStone, cost.scoll); }, 0},
         }) {
        SCOPED_TRACE(c.name);
        c.setup();
        EXPECT_EQ(role->checkEquipLevelUp(*piece), c.code);
    }
    // Raised from a bag piece, the level belongs to the part: the worn weapon gains it.
    auto worn = bagPiece(kWeapon, 4);
    role->putOnEquip(worn);
    const int before = role->getEquipMainAttr(*worn);
    EXPECT_EQ(role->equipLevelUp(*piece), 0);
    EXPECT_EQ(rec().partLevelList[0], 1);
    // The increase is looked up by quality less one: the worn weapon has quality 4, so entry 3 is
    // added. The bag piece's quality 1 plays no part.
    EXPECT_EQ(role->getEquipMainAttr(*worn), before + TableData::getTEquipTypeData(1)->mainUpArr[3]);
    EXPECT_EQ(sentLogs<LogRolePartLeveUpData>().back()->partLevel, 0);  // the level before the raise
}

TEST_F(RoleRulesTest, MergeChecksQualityThenPartners) {
    auto top = bagPiece(kWeapon, 7);
    bagPiece(kWeapon, 7);
    bagPiece(kWeapon, 7);
    auto low = bagPiece(kWeapon, 1);
    bagPiece(kWeapon, 1);
    // Two partners are present, yet the quality refusal comes first.
    EXPECT_EQ(role->checkMergeEquip(top), 1);
    // One partner is too few; a merge takes two besides the piece itself.
    EXPECT_EQ(role->checkMergeEquip(low), 2);
    bagPiece(kWeapon, 1);
    EXPECT_EQ(role->checkMergeEquip(low), 0);
    EXPECT_EQ(role->mergeEquip(top), 1);
    EXPECT_EQ(role->equipBagList.size(), 6u);
}

TEST_F(RoleRulesTest, QuickMergeIsASinglePass) {
    std::vector<std::string> tips;
    ModRoleData::showTip = [&](const std::string& t) { tips.push_back(t); };
    for (int i = 0; i < 6; ++i) bagPiece(kWeapon, 1);
    // Three alike become one of the next quality, so six pieces give two merges.
    EXPECT_EQ(role->QuickMerge(), 2);
    EXPECT_EQ(bagQualities(), (std::vector<int>{2, 2}));  // not merged on into quality 3

    // Nine pieces: three merges in the pass leave three of quality 2 for the next pass.
    role->equipBagList.clear();
    for (int i = 0; i < 9; ++i) bagPiece(kWeapon, 1);
    EXPECT_EQ(role->QuickMerge(), 3);
    EXPECT_EQ(bagQualities(), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(role->QuickMerge(), 1);
    EXPECT_EQ(bagQualities(), (std::vector<int>{3}));
    EXPECT_EQ(role->QuickMerge(), 0);
    EXPECT_EQ(tips, (std::vector<std::string>{"一键合成已完成！", "一键合成已完成！", "一键合成已完成！",
                                              "未找到可以合成的装备"}));
    // Four passes held six merges in all, so listeners are not told merge by merge.
    EXPECT_EQ(heardCount(EEvent::changeEquip), 4);
    EXPECT_EQ(rec().equipBagList.size(), 1u);
}

// The rule word for word, merge by merge, for comparison.
int quickMergeAsWritten(ModRoleData& role) {
    int count = 0;
    // Worn pieces go first and so have first claim on partners in the bag.
    for (const auto& [part, piece] : role.equipDic)
        if (piece && role.checkMergeEquip(piece) == 0) {
            role.mergeEquip(ItemDataPtr(piece));
            ++count;
        }
    // The size is read again on each turn because merges shrink the bag, and the index moves on
    // without looking back. With nine pieces of quality 1, merges at 0, 1 and 2 each remove two
    // partners, leaving three of quality 2; the size is then 3 and the loop ends.
    for (std::size_t i = 0; i < role.equipBagList.size(); ++i) {
        // Held by copy: the merge removes elements from this list, so a reference could end up at
        // another piece.
        ItemDataPtr item = role.equipBagList[i];
        if (role.checkMergeEquip(item) == 0) {
            role.mergeEquip(item);
            ++count;
        }
    }
    return count;
}

TEST_F(RoleRulesTest, QuickMergeGivesWhatTheRuleAsWrittenGivesOnMixedBags) {
    ModRoleData::showTip = [](const std::string&) {};
    auto shape = [&] {
        std::vector<std::pair<int, int>> out;
        for (const auto& item : role->equipBagList) out.emplace_back(item->id, item->quality);
        // Worn entries carry the part negated, which keeps them apart from item ids; an empty part
        // counts as quality 0.
        for (const auto& [part, piece] : role->equipDic) out.emplace_back(-part, piece ? piece->quality : 0);
        return out;
    };
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        std::vector<std::pair<int, int>> bag;
        std::uint32_t x = seed;
        // The same seed gives the same bag wherever the test runs. The low 8 bits are dropped
        // because they repeat with short periods in this kind of generator.
        auto next = [&](std::uint32_t n) {
            x = x * 1664525u + 1013904223u;
            return (x >> 8) % n;
        };
        const int size = 20 + static_cast<int>(next(60));
        for (int i = 0; i < size; ++i) {
            // Three entries in three qualities make nine groups. Two in each is 18, so a bag of 20
            // or more has some group of three.
            const TEquip& e = TableData::TEquipArr[next(3)];
            bag.emplace_back(e.id, 1 + static_cast<int>(next(3)));
        }
        // Merges change pieces in place, so each run needs them built anew from the same list.
        auto fill = [&] {
            // Emptied directly, since takeOffEquip would put a copy in the bag.
            for (int part = 1; part <= 6; ++part) role->equipDic.set(part, nullptr);
            role->equipBagList.clear();
            for (const auto& [id, q] : bag) bagPiece(id, q);
            // The first piece is worn, so the worn step has partners in the bag.
            role->putOnEquip(role->equipBagList.front());
        };
        fill();
        const int expectedCount = quickMergeAsWritten(*role);
        const auto expected = shape();
        fill();
        EXPECT_EQ(role->QuickMerge(), expectedCount);
        EXPECT_EQ(shape(), expected);
        ASSERT_EQ(rec().equipBagList.size(), role->equipBagList.size());
        for (std::size_t i = 0; i < role->equipBagList.size(); ++i)
            EXPECT_EQ(rec().equipBagList[i]->quality, role->equipBagList[i]->quality);
    }
}

TEST_F(RoleRulesTest, AWornPieceMergesWhereItIs) {
    auto worn = bagPiece(kWeapon, 2);
    role->putOnEquip(worn);
    bagPiece(kWeapon, 2);
    bagPiece(kWeapon, 2);
    EXPECT_EQ(role->QuickMerge(), 1);
    // The worn object itself is raised and stays on part 1, while its two partners leave the bag.
    EXPECT_EQ(*role->equipDic.find(1), worn);
    EXPECT_EQ(worn->quality, 3);
    EXPECT_TRUE(role->equipBagList.empty());
    ASSERT_TRUE(rec().wearEquipList[0]);
    EXPECT_EQ(rec().wearEquipList[0]->quality, 3);
}

TEST_F(RoleRulesTest, WearingAndTakingOffMoveCopiesToTheEndOfTheBag) {
    auto first = bagPiece(kWeapon, 1);
    auto second = bagPiece(11104, 3);
    bagPiece(12102, 1);
    role->putOnEquip(first);
    role->putOnEquip(second);  // the first weapon goes back, as a copy, at the end
    EXPECT_EQ(*role->equipDic.find(1), second);
    ASSERT_EQ(role->equipBagList.size(), 2u);
    EXPECT_EQ(role->equipBagList.back()->id, kWeapon);
    // The old pointer no longer stands for the piece in the bag; the new object has to be taken
    // from the list.
    EXPECT_NE(role->equipBagList.back(), first);
    EXPECT_TRUE(role->equipBagList.back()->isBag);

    role->takeOffEquip(second);
    // The entry for part 1 stays and holds null, so the result of find can still be dereferenced.
    EXPECT_EQ(*role->equipDic.find(1), nullptr);
    EXPECT_EQ(role->equipBagList.back()->id, 11104);
    EXPECT_EQ(rec().equipBagList.size(), 3u);
    EXPECT_FALSE(rec().wearEquipList[0]);

    role->putOnEquip(second);  // no longer in the bag: nothing happens
    EXPECT_EQ(*role->equipDic.find(1), nullptr);
}

TEST_F(RoleRulesTest, PiecesMayBeHandedOverStraightFromTheLists) {
    bagPiece(kWeapon, 1);
    bagPiece(kWeapon, 1);
    auto base = bagPiece(kWeapon, 1);
    // The argument is the list's own element, and losing two pieces shifts the base from index 2
    // to 0. The merge must still raise the piece that was meant.
    EXPECT_EQ(role->mergeEquip(role->equipBagList[2]), 0);  // its partners before it leave the bag
    EXPECT_EQ(role->equipBagList, std::vector<ItemDataPtr>{base});
    EXPECT_EQ(base->quality, 2);
    EXPECT_EQ(sentLogs<LogRoleEquipMergeData>().back()->mergeEquipQuality, 2);

    role->putOnEquip(role->equipBagList[0]);
    EXPECT_EQ(*role->equipDic.find(1), base);
    // The pointer handed over is the very entry this call sets to null.
    role->takeOffEquip(*role->equipDic.find(1));
    EXPECT_EQ(*role->equipDic.find(1), nullptr);
    ASSERT_EQ(role->equipBagList.size(), 1u);
    EXPECT_EQ(role->equipBagList[0]->quality, 2);
}

TEST_F(RoleRulesTest, MaterialsAndBagOrder) {
    role->changeBagMaterial(105, 3);
    role->changeBagMaterial(101, 2);
    role->changeBagMaterial(105, -10);  // more than held: the entry goes
    role->changeBagMaterial(999, -1);   // absent: nothing
    role->changeBagMaterial(103, 1);
    EXPECT_EQ(rec().materialBagDic.entries(), (std::vector<std::pair<int, int>>{{101, 2}, {103, 1}}));
    role->changeBagMaterial(102, 1);
    role->sortBag(EBagType::material);
    EXPECT_EQ(rec().materialBagDic.entries(), (std::vector<std::pair<int, int>>{{101, 2}, {102, 1}, {103, 1}}));

    bagPiece(12102, 1);
    bagPiece(11104, 3);
    bagPiece(11102, 1);
    bagPiece(11102, 3);
    // Higher quality comes first, then the lower id: at quality 3, 11102 stands before 11104.
    role->sortBag(EBagType::equip);
    std::vector<std::pair<int, int>> order;
    for (const auto& e : rec().equipBagList) order.push_back({e->quality, e->id});
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{3, 11102}, {3, 11104}, {1, 11102}, {1, 12102}}));
}

}  // namespace
