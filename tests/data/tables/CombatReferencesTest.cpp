/*
 * Collects the links between the combat design tables and checks that the named rows exist and
 * that no unexpected row goes unnamed. Each column becomes a Reference, a list of source and
 * target ids with a lookup test, so that columns of different row types fit into one list. The
 * first test walks that list for dangling ids; the others pick columns by their title and compare
 * the named ids with fixed sets. A changed title must therefore be changed in those tests too, and
 * a new link between tables needs an entry in references().
 */
#include "TableTestSupport.h"

#include <functional>
#include <set>

namespace {

// One column that names rows of another table: every (source row, named id) pair it holds.
struct Reference {
    // Serves both as label in failure messages and as the key namedBy searches for.
    std::string column;
    // Repeated targets are kept, since two rows may name the same id and each miss is reported
    // with its source.
    std::vector<std::pair<int, int>> links;
    std::function<bool(int)> exists;
};

template <class Row, class Pick>
Reference reference(std::string column, const std::vector<Row>& rows, Pick pick, std::function<bool(int)> exists) {
    // The links start out empty and are filled below. Pick turns a row into a list of ids, so
    // columns with one id, several or none go through the same loop.
    Reference ref{std::move(column), {}, std::move(exists)};
    for (const Row& row : rows) {
        for (int target : pick(row)) ref.links.emplace_back(row.id, target);
    }
    return ref;
}

template <class Row>
std::function<bool(int)> in(const Row* (*lookup)(int)) {
    // Wraps a table's lookup function, whose null result means that the row does not exist.
    return [lookup](int id) { return lookup(id) != nullptr; };
}

std::vector<int> effectIds(const TBullet& b) {
    std::vector<int> ids;
    // The ids sit as floats at the front of the effect lists. An empty list means no effect and
    // must not be indexed.
    if (!b.hitEffect.empty()) ids.push_back(idFrom(b.hitEffect[0]));
    if (!b.removeEffect.empty()) ids.push_back(idFrom(b.removeEffect[0]));
    return ids;
}

std::vector<int> skillEmitters(const TSkill& s) {
    std::vector<int> ids;
    const int variants = s.type == 1 ? 3 : 1;  // hero skills never get a variant
    for (int base : s.emitterArr) {
        // Variants lie directly after their base emitter: skill 114 with emitter 1070 needs 1070,
        // 1071 and 1072, while hero skill 202 needs just 30220.
        for (int v = 0; v < variants; ++v) ids.push_back(base + v);
    }
    return ids;
}

// Every reference among the design tables that the combat rows take part in.
std::vector<Reference> references() {
    using T = TableData;
    using Ids = std::vector<int>;
    // Each entry gives a title, the rows, the ids a row names and the lookup for the target table.
    // Columns where 0 or an empty list stands for none yield no id, because a 0 would be reported
    // as a dangling reference. The element bonus entry relies on element ids being attribute ids
    // shifted by 8, so ice, element 2, needs attribute 10.
    return {
        reference("THero.attackEmitter", T::THeroArr, [](const THero& h) { return Ids{h.attackEmitter}; },
                  in(T::getTEmitterData)),
        reference("THero.skillId", T::THeroArr, [](const THero& h) { return Ids{h.skillId}; }, in(T::getTSkillData)),
        reference("THero.abilityArr", T::THeroArr, [](const THero& h) { return h.abilityArr; },
                  in(T::getTAbilityData)),
        reference("THero.moveActionArr", T::THeroArr, [](const THero& h) { return h.moveActionArr; },
                  in(T::getTActionData)),
        reference("THero.stopActionArr", T::THeroArr, [](const THero& h) { return h.stopActionArr; },
                  in(T::getTActionData)),
        reference("TMonster.type", T::TMonsterArr, [](const TMonster& m) { return Ids{m.type}; },
                  in(T::getTMonsterTypeData)),
        reference("TMonster.actionArr", T::TMonsterArr, [](const TMonster& m) { return m.actionArr; },
                  in(T::getTActionData)),
        reference("TMonsterType.heartDrop", T::TMonsterTypeArr,
                  [](const TMonsterType& t) {
                      Ids ids;
                      // The first number of a drop is the heart id, stored as a float.
                      for (const std::vector<float>& drop : t.heartDrop) ids.push_back(idFrom(drop[0]));
                      return ids;
                  },
                  in(T::getTHeartData)),
        reference("TAction.type", T::TActionArr, [](const TAction& a) { return Ids{a.type}; },
                  in(T::getTActionTypeData)),
        reference("TAction.emitterArr", T::TActionArr, [](const TAction& a) { return a.emitterArr; },
                  in(T::getTEmitterData)),
        reference("TAction.beginTrigger", T::TActionArr,
                  [](const TAction& a) { return a.beginTrigger.empty() ? Ids{} : Ids{a.beginTrigger[1]}; },
                  in(T::getTWarnData)),
        reference("TDropBall.abilityId", T::TDropBallArr, [](const TDropBall& d) { return Ids{d.abilityId}; },
                  in(T::getTAbilityData)),
        reference("TBullet follow-up", T::TBulletArr,
                  [](const TBullet& b) { return followUpOf(b) ? Ids{followUpOf(b)} : Ids{}; },
                  in(T::getTEmitterData)),
        reference("TBullet effects", T::TBulletArr, effectIds, in(T::getTEffectData)),
        reference("TBullet.warnId", T::TBulletArr, [](const TBullet& b) { return b.warnId ? Ids{b.warnId} : Ids{}; },
                  in(T::getTWarnData)),
        reference("TBullet.triggerArr", T::TBulletArr,
                  [](const TBullet& b) {
                      Ids ids;
                      // The ability id is the second number of a trigger pair: {1, 200} names
                      // ability 200.
                      for (const std::vector<int>& trigger : b.triggerArr) ids.push_back(trigger[1]);
                      return ids;
                  },
                  in(T::getTAbilityData)),
        reference("TEmitter.bulletId", T::TEmitterArr, [](const TEmitter& e) { return Ids{e.bulletId}; },
                  in(T::getTBulletData)),
        reference("TTrap.typeInfo", T::TTrapArr, [](const TTrap& t) { return Ids{t.typeInfo[0]}; },
                  in(T::getTEmitterData)),
        reference("TAbility attribute", T::TAbilityArr,
                  [](const TAbility& a) {
                      // resultType decides what the first number means: an attribute id for 1, a
                      // skill id for 2. The next entry covers the other case, so neither kind of
                      // id is looked up in the wrong table.
                      return a.resultType == 1 ? Ids{static_cast<int>(a.resultInfo[0])} : Ids{};
                  },
                  in(T::getTAttrTypeData)),
        reference("TAbility skill", T::TAbilityArr,
                  [](const TAbility& a) { return a.resultType == 2 ? Ids{idFrom(a.resultInfo[0])} : Ids{}; },
                  in(T::getTSkillData)),
        reference("TSkill.emitterArr with variants", T::TSkillArr, skillEmitters, in(T::getTEmitterData)),
        reference("TSkill.element", T::TSkillArr, [](const TSkill& s) { return Ids{s.element}; },
                  in(T::getTElementData)),
        reference("TSkill element bonus", T::TSkillArr, [](const TSkill& s) { return Ids{s.element + 8}; },
                  in(T::getTAttrTypeData)),
        reference("TAttrType companions", T::TAttrTypeArr,
                  [](const TAttrType& a) {
                      Ids ids;
                      // 0 marks a missing companion, so it is skipped rather than looked up.
                      if (a.upId) ids.push_back(a.upId);
                      if (a.baseId) ids.push_back(a.baseId);
                      return ids;
                  },
                  in(T::getTAttrTypeData)),
        reference("TStage.monsterArr", T::TStageArr, [](const TStage& s) { return s.monsterArr; },
                  in(T::getTMonsterData)),
        reference("TStage.eliteArr", T::TStageArr, [](const TStage& s) { return s.eliteArr; },
                  in(T::getTMonsterData)),
        reference("TEquip.abilityArr", T::TEquipArr, [](const TEquip& e) { return e.abilityArr; },
                  in(T::getTAbilityData)),
    };
}

using CombatReferencesTest = TablesTest;

TEST_F(CombatReferencesTest, EveryReferenceResolvesButTheUnusedAction) {
    // Misses are gathered instead of asserted one by one, so a single comparison shows the
    // complete list with sources.
    std::vector<std::string> misses;
    for (const Reference& ref : references()) {
        // A column that yields no links would pass without testing anything, as when a picker
        // reads the wrong field.
        EXPECT_FALSE(ref.links.empty()) << ref.column;
        for (const auto& [from, to] : ref.links) {
            if (!ref.exists(to)) misses.push_back(ref.column + ": " + std::to_string(from) + " -> " + std::to_string(to));
        }
    }
    // The one known miss is part of the expectation. The test fails on any further miss, and also
    // once emitter 32 exists or action 200022 stops naming it.
    EXPECT_EQ(misses, std::vector<std::string>{"TAction.emitterArr: 200022 -> 32"});
}

std::set<int> namedBy(const std::vector<Reference>& refs, const std::string& column) {
    std::set<int> ids;
    for (const Reference& ref : refs) {
        // The title must match exactly. A misspelt one gives an empty set rather than an error.
        if (ref.column == column) {
            for (const auto& link : ref.links) ids.insert(link.second);
        }
    }
    return ids;
}

// Order and repeats vanish here, so the ranges in the expected lists may be written in any
// sequence.
std::set<int> asSet(const std::vector<int>& ids) { return {ids.begin(), ids.end()}; }

TEST_F(CombatReferencesTest, BulletsNameExactlyTheirEffectsWarningsAndFollowUps) {
    const std::vector<Reference> refs = references();

    EXPECT_EQ(namedBy(refs, "TBullet effects"),
              asSet(joined({{1, 2}, idRange(4, 11), {15, 16, 18, 20}, idRange(23, 26), idRange(29, 34),
                            idRange(36, 39)})));
    // The sets must match in full, so an id that is no longer named fails the test just as a new
    // one does.
    EXPECT_EQ(namedBy(refs, "TBullet.warnId"), (std::set<int>{1001, 1004, 1008}));
    EXPECT_EQ(namedBy(refs, "TAction.beginTrigger"), (std::set<int>{1002, 1003, 1005, 1006, 2001, 2002, 2003, 3001}));
    // The follow-up emitters form a closed set: the flame wall's three variants all light 1380.
    EXPECT_EQ(namedBy(refs, "TBullet follow-up"),
              asSet(joined({{46, 66, 68, 78}, idRange(1160, 1162), idRange(1210, 1212), idRange(1230, 1232),
                            idRange(1280, 1282), idRange(1330, 1332), {1380}, idRange(1420, 1422),
                            idRange(1450, 1452), {30120}})));
}

TEST_F(CombatReferencesTest, OnlyTheKnownEmittersAreNamedByNoTable) {
    const std::vector<Reference> refs = references();
    std::set<int> named;
    // These five columns are where emitters are named. An emitter reached through a further column
    // would turn up below as unnamed until that column is added here.
    for (const char* column : {"THero.attackEmitter", "TAction.emitterArr", "TBullet follow-up", "TTrap.typeInfo",
                               "TSkill.emitterArr with variants"}) {
        const std::set<int> ids = namedBy(refs, column);
        named.insert(ids.begin(), ids.end());
    }
    // 1381 and 1382 end up in this set because the three rows from 1370 all launch 1380, which
    // leaves its variants without a user.
    std::set<int> unnamed;
    for (const TEmitter& e : TableData::TEmitterArr) {
        if (!named.count(e.id)) unnamed.insert(e.id);
    }
    // 58 is fired by the exploding sheep's own code; the rest may serve as monsters' death emitters.
    EXPECT_EQ(unnamed, (std::set<int>{47, 48, 58, 1381, 1382}));
}

TEST_F(CombatReferencesTest, EachOrbSkillIsSwitchedOnceByEachVariantFamily) {
    // Multisets keep repeats, so a skill switched twice within a family shows up as a difference,
    // as does one that is left out.
    std::multiset<int> first;
    std::multiset<int> second;
    for (const TAbility& a : TableData::TAbilityArr) {
        // Abilities that change an attribute hold no skill id and would distort the sets.
        if (a.resultType != 2) continue;
        (a.id < 3000 ? first : second).insert(idFrom(a.resultInfo[0]));
        if (a.id > 3000) {
            // Partners are 1000 apart and must switch the same skill: 2004 switches 101, so 3004
            // has to as well. The two sets alone would not notice a pair whose skills had been
            // swapped.
            EXPECT_EQ(a.resultInfo, TableData::getTAbilityData(a.id - 1000)->resultInfo) << a.id;
        }
    }
    // The 36 type 1 skills, one entry each, are what both families have to cover.
    const std::vector<int> orbs = idRange(101, 136);
    EXPECT_EQ(first, (std::multiset<int>{orbs.begin(), orbs.end()}));
    EXPECT_EQ(second, (std::multiset<int>{orbs.begin(), orbs.end()}));
}

}  // namespace
