/*
 * Guards the hand-typed equipment tables by testing the patterns that tie their columns together.
 * Ids, icons and ability lists are derived again from type, part and index, while set and map
 * counts show that the pieces cover the skill variants and parts evenly. The remaining tests pin
 * sample values of the type, part and quality tables. A new piece has to fit these patterns, or
 * the patterns must change with it.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "TableTestHelpers.h"
#include "data/tables/progress/EEquipPart.h"
#include "data/tables/progress/EEquipType.h"
#include "data/tables/progress/TEquip.h"
#include "data/tables/progress/TEquipPart.h"
#include "data/tables/progress/TEquipType.h"
#include "data/tables/progress/TQuality.h"

namespace {

// Relies on the enum order: parts numbered up to ring count as attack parts, the later ones as
// health parts.
bool isAttackPart(int part) { return part <= static_cast<int>(EEquipPart::ring); }

// The 36 pieces are typed in by hand; their ids and ability lists follow fixed patterns.
TEST(EquipTablesTest, PiecesFollowTheirIdAndAbilityPatterns) {
    const std::set<int> elementSteps = {10910, 11010, 11110, 11210, 11310};
    for (const TEquip& e : TEquip::create()) {
        SCOPED_TRACE("equipment " + std::to_string(e.id));
        // Type 1, part 2, index 3 gives 10000 + 2000 + 100 + 3 = 12103.
        EXPECT_EQ(e.id, e.type * 10000 + e.part * 1000 + 100 + e.index);
        EXPECT_EQ(e.icon, "equip_" + std::to_string(e.id));
        const bool attack = isAttackPart(e.part);
        EXPECT_EQ(e.type, static_cast<int>(attack ? EEquipType::attack : EEquipType::hp));
        // Fatal on purpose, because the checks below index slots 0 to 5.
        ASSERT_EQ(e.abilityArr.size(), 6u);

        // Slot 0 follows the attack or health split, except that chest and boots have an ability
        // of their own.
        int first = attack ? 1 : 4;
        if (e.part == static_cast<int>(EEquipPart::chest)) {
            first = 11510;
        } else if (e.part == static_cast<int>(EEquipPart::boots)) {
            first = 10405;
        }
        EXPECT_EQ(e.abilityArr[0], first);
        EXPECT_EQ(e.abilityArr[1], attack ? 2 : 5);
        EXPECT_GE(e.abilityArr[2], 2001);
        EXPECT_LE(e.abilityArr[2], 2036);
        EXPECT_EQ(e.abilityArr[3], attack ? 3 : 6);
        // Slot 4 is the partner of slot 2, 1000 higher: 2001 goes with 3001.
        EXPECT_EQ(e.abilityArr[4], e.abilityArr[2] + 1000);
        EXPECT_TRUE(elementSteps.contains(e.abilityArr[5]));
        // rfind with position 0 matches only at the start, so this tests for a prefix.
        EXPECT_EQ(e.skill.rfind("【", 0), 0u) << e.skill;
    }
}

TEST(EquipTablesTest, EachSkillVariantBelongsToExactlyOnePiece) {
    std::map<int, int> owners;
    for (const TEquip& e : TEquip::create()) {
        ++owners[e.abilityArr.at(2)];
    }
    // 36 distinct keys running from 2001 to 2036 leave no gap. With 36 pieces in total, as the
    // next test counts them, no variant can then be used twice.
    ASSERT_EQ(owners.size(), 36u);
    EXPECT_EQ(owners.begin()->first, 2001);
    EXPECT_EQ(owners.rbegin()->first, 2036);
}

TEST(EquipTablesTest, EveryPartHasTwoPiecesFromTheFirstChapter) {
    std::map<int, int> startPieces;
    std::map<int, int> pieces;
    for (const TEquip& e : TEquip::create()) {
        ++pieces[e.part];
        if (e.unLockStage == 1) {
            ++startPieces[e.part];
        }
    }
    // Parts are numbered 1 to 6; operator[] yields 0 for a part without pieces, so a missing part
    // fails here too.
    for (int part = 1; part <= 6; ++part) {
        EXPECT_EQ(pieces[part], 6) << "part " << part;
        EXPECT_EQ(startPieces[part], 2) << "part " << part;
    }
}

TEST(EquipTablesTest, MainValueGrowsWithThePartLevel) {
    const std::vector<TEquipType> types = TEquipType::create();
    const auto mainValue = [&](EEquipType type, int quality, int partLevel) {
        const TEquipType* row = findRow(types, static_cast<int>(type));
        // Quality counts from 1 but the arrays from 0, hence the minus one. At part level 0 the
        // growth term vanishes and the base value alone remains, as in the hp case below.
        return row->mainArr.at(quality - 1) + partLevel * row->mainUpArr.at(quality - 1);
    };
    EXPECT_EQ(mainValue(EEquipType::attack, 3, 10), 90);
    EXPECT_EQ(mainValue(EEquipType::attack, 4, 10), 105);
    EXPECT_EQ(mainValue(EEquipType::hp, 7, 0), 200);
    for (const TEquipType& t : types) {
        EXPECT_EQ(t.mainArr.size(), 7u);
        EXPECT_EQ(t.mainUpArr.size(), 7u);
    }
}

TEST(EquipTablesTest, PartsNameTheirRuneStones) {
    for (const TEquipPart& p : TEquipPart::create()) {
        // Part 1 points to material 101, part 6 to 106.
        EXPECT_EQ(p.scrollId, 100 + p.id);
        EXPECT_EQ(p.icon, "part_" + std::to_string(p.id));
    }
}

TEST(EquipTablesTest, HighestQualityBorrowsTheSkillSpritesOfTheOneBelow) {
    const std::vector<TQuality> qualities = TQuality::create();
    const TQuality* q7 = findRow(qualities, 7);
    ASSERT_NE(q7, nullptr);
    // Both skill sprites carry the number 6, while the item frame below has its own picture
    // numbered 7.
    EXPECT_EQ(q7->skillBack, "skillRect_6");
    EXPECT_EQ(q7->skillRect, "skill_6");
    EXPECT_EQ(q7->image, "itemQuality_7");
    EXPECT_EQ(q7->color, (std::vector<int>{250, 240, 145}));
    // The lottery draws qualities 2 to 4 at 3600 : 1200 : 300.
    EXPECT_EQ(findRow(qualities, 2)->equipWeight, 3600);
    EXPECT_EQ(findRow(qualities, 3)->equipWeight, 1200);
    EXPECT_EQ(findRow(qualities, 4)->equipWeight, 300);
}

}  // namespace
