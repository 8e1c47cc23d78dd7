#include <gtest/gtest.h>

#include "app/tags/TCamp.h"
#include "data/player/BattleData.h"
#include "support/PlayerDataFixture.h"

namespace {

constexpr int kAttackPiece = 11102;  // part 1; abilities {crit, attackUp, variant of skill 113, ...}
constexpr int kHpPiece = 24101;      // part 4; abilities {tough, ...}
constexpr int kShadowMissile = 113;
constexpr int kVariantOfShadowMissile = 2006;

class BattleDataTest : public testsupport::PlayerDataFixture {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        start();
        endFrame();
        role = dm.modRoleData.get();
    }
    void setHeroLevel(int heroId, int level) {
        HeroData& hero = **role->heroDic.find(heroId);
        hero.level = level;
        hero.init();
    }
    // Worn straight from the bag's own list, as the bag screen hands it over.
    void wear(int id, int quality) {
        role->getItem(*ItemData::createEquip(id, quality));
        role->putOnEquip(role->equipBagList.back());
    }
    // A bare record with every attribute at 0.
    static BattleData blank() {
        BattleData data;
        data.camp = TCamp::hero;
        data.initAttr();
        return data;
    }

    ModRoleData* role = nullptr;
};

TEST_F(BattleDataTest, HeroAttributesComeFromLevelsAbilitiesAndWornPieces) {
    BattleData& hero = *dm.roleData;
    // A new player: level 1 values of hero 1, no ability.
    EXPECT_EQ(hero.camp, TCamp::hero);
    EXPECT_EQ(hero.heroTableData->id, 1);
    EXPECT_FLOAT_EQ(hero.getFinalAttr(EAttrType::attack), 30.0f);
    EXPECT_FLOAT_EQ(hero.getFinalAttr(EAttrType::hp), 150.0f);
    EXPECT_TRUE(hero.abilityList.empty());
    EXPECT_EQ(hero.baseAttrDic.size(), TableData::TAttrTypeArr.size());

    // Hero 1 at level 20 (attack 144, hp 720; its crit +3 %), hero 2 at 40 though not chosen
    // (hp +3 %, attack +4 %), an attack piece of quality 4 on part level 3 (25 + 3 x 8; crit +3 %,
    // attack +5 %, a variant) and an hp piece of quality 2 (75; tough +3 %).
    setHeroLevel(1, 20);
    setHeroLevel(2, 40);
    rec().partLevelList[0] = 3;
    wear(kAttackPiece, 4);
    wear(kHpPiece, 2);

    EXPECT_FLOAT_EQ(hero.getFinalAttr(EAttrType::attack), (144.0f + 49.0f) * (1.0f + 0.04f + 0.05f));
    EXPECT_FLOAT_EQ(hero.getFinalAttr(EAttrType::hp), (720.0f + 75.0f) * (1.0f + 0.03f));
    EXPECT_FLOAT_EQ(hero.getFinalAttr(EAttrType::crit), 0.05f + 0.03f + 0.03f);
    EXPECT_FLOAT_EQ(hero.getFinalAttr(EAttrType::tough), 0.03f);
    EXPECT_FLOAT_EQ(hero.getFinalAttr(EAttrType::moveSpeed), 6.0f);
    EXPECT_FLOAT_EQ(hero.getFinalAttr(EAttrType::attackScope), 6.0f);
    EXPECT_EQ(hero.abilityList.size(), 1u + 2u + 3u + 1u);
    EXPECT_EQ(hero.checkSkillIsChange(kShadowMissile), 1);
    EXPECT_FLOAT_EQ(hero.nowHp, hero.getFinalAttr(EAttrType::hp));

    // Taking the piece off rebuilds without it; choosing hero 2 rebuilds from its row.
    role->takeOffEquip(*role->equipDic.find(1));
    EXPECT_EQ(hero.checkSkillIsChange(kShadowMissile), 0);
    EXPECT_FLOAT_EQ(hero.getFinalAttr(EAttrType::attack), 144.0f * 1.04f);
    role->changeHero(**role->heroDic.find(2));
    EXPECT_EQ(hero.heroTableData->id, 2);
    EXPECT_FLOAT_EQ(hero.getBaseAttr(EAttrType::attack),
                    static_cast<float>((*role->heroDic.find(2))->attack));
}

TEST_F(BattleDataTest, AnotherHerosLevelAbilitiesUnlockAtTwentyAndForty) {
    for (auto [level, abilities] : std::vector<std::pair<int, std::size_t>>{{19, 0}, {20, 1}, {39, 1}, {40, 2}, {70, 3}}) {
        SCOPED_TRACE(level);
        setHeroLevel(3, level);
        dm.roleData->setHeroAttr();
        EXPECT_EQ(dm.roleData->abilityList.size(), abilities);
    }
}

TEST_F(BattleDataTest, AttributeRuleScalesByThePercentageWhateverTheOrder) {
    BattleData data = blank();
    data.changeAttrData(EAttrType::attackUp, 0.05f);
    EXPECT_FLOAT_EQ(data.getFinalAttr(EAttrType::attack), 0.0f);
    data.changeAttrData(EAttrType::attack, 100.0f);
    EXPECT_FLOAT_EQ(data.getFinalAttr(EAttrType::attack), 105.0f);
    data.changeAttrData(EAttrType::attack, 10.0f);
    EXPECT_FLOAT_EQ(data.getFinalAttr(EAttrType::attack), 115.5f);
    // A percentage has no final value of its own beyond its base; other attributes equal theirs.
    EXPECT_FLOAT_EQ(data.getFinalAttr(EAttrType::attackUp), 0.05f);
    data.changeAttrData(EAttrType::moveSpeed, 4.0f);
    data.changeAttrData(EAttrType::moveSpeedUp, -0.5f);
    EXPECT_FLOAT_EQ(data.getFinalAttr(EAttrType::moveSpeed), 2.0f);
    data.changeAttrData(EAttrType::defence, 0.2f);
    EXPECT_FLOAT_EQ(data.getFinalAttr(EAttrType::defence), 0.2f);

    // An id the attribute table does not know is refused and adds no key.
    data.changeAttrData(static_cast<EAttrType>(99), 1.0f);
    EXPECT_EQ(data.finalAttrDic.size(), TableData::TAttrTypeArr.size());
    EXPECT_EQ(errorsContaining("no attribute 99"), 1u);
}

TEST_F(BattleDataTest, AbilitiesAreAppliedAndReversedByInstance) {
    BattleData data = blank();
    const int before = AbilityData::idCount;
    auto first = data.addAbility(kVariantOfShadowMissile);
    auto second = data.addAbility(kVariantOfShadowMissile);
    EXPECT_EQ(first->onlyId, before + 1);
    EXPECT_EQ(second->onlyId, before + 2);
    EXPECT_EQ(data.checkSkillIsChange(kShadowMissile), 2);
    data.removeAbility(first);
    EXPECT_EQ(data.checkSkillIsChange(kShadowMissile), 1);
    EXPECT_EQ(data.abilityList, std::vector<AbilityDataPtr>{second});

    // A slow and its removal; an instance held elsewhere changes nothing.
    auto slow = data.addAbility(200);
    data.changeAttrData(EAttrType::moveSpeed, 5.0f);
    EXPECT_FLOAT_EQ(data.getFinalAttr(EAttrType::moveSpeed), 4.0f);
    data.removeAbility(AbilityData::create(200));
    data.removeAbility(first);
    EXPECT_FLOAT_EQ(data.getFinalAttr(EAttrType::moveSpeed), 4.0f);
    data.removeAbility(slow);
    EXPECT_FLOAT_EQ(data.getFinalAttr(EAttrType::moveSpeed), 5.0f);
    EXPECT_EQ(data.abilityList.size(), 1u);
}

TEST_F(BattleDataTest, HpChangesStayInRangeAndHonourTheInvincibilitySwitches) {
    BattleData data = blank();
    data.changeAttrData(EAttrType::hp, 200.0f);
    struct Case {
        float hp;
        int change;
        float nowHp;
        float fraction;
    };
    for (const Case& c : std::vector<Case>{{50, -1000, 0, 0}, {180, 50, 200, 1}, {100, -30, 70, 0.35f}}) {
        data.nowHp = c.hp;
        EXPECT_FLOAT_EQ(data.changeHp(c.change), c.fraction);
        EXPECT_FLOAT_EQ(data.nowHp, c.nowHp);
    }
    dm.isMonsterInvincible = true;
    data.nowHp = 100;
    EXPECT_FLOAT_EQ(data.changeHp(-50), 0.25f);  // the hero is not covered by the monsters' switch
    dm.isHeroInvincible = true;
    EXPECT_FLOAT_EQ(data.changeHp(-50), 0.25f);
    EXPECT_FLOAT_EQ(data.nowHp, 50.0f);
}

TEST_F(BattleDataTest, SkillAttackAddsTheElementsBonus) {
    BattleData data = blank();
    data.changeAttrData(EAttrType::attack, 100.0f);
    data.changeAttrData(EAttrType::lighteUp, 0.2f);
    EXPECT_FLOAT_EQ(data.getSkillAttack(3), 120.0f);
    EXPECT_FLOAT_EQ(data.getSkillAttack(1), 100.0f);
    EXPECT_FLOAT_EQ(data.getSkillAttack(0), 100.0f);  // no element, no bonus
}

TEST_F(BattleDataTest, MonsterStatisticsUseTheWaveFactorsRoundedUpInSinglePrecision) {
    // Chapter 1, wave 1: attack factor 0.6, hp factor 0.6 x 1.005.
    dm.enterBattle(eGameType::stage);
    auto slime = BattleData::createMonster(5);
    EXPECT_EQ(slime->camp, TCamp::monster);
    EXPECT_EQ(slime->id, 5);
    EXPECT_EQ(slime->monsterTypeData->id, 1);
    // 0.6f x 20 is 12 in single precision (13 in double).
    EXPECT_FLOAT_EQ(slime->getFinalAttr(EAttrType::attack), 12.0f);
    EXPECT_FLOAT_EQ(slime->getFinalAttr(EAttrType::hp), 61.0f);
    EXPECT_FLOAT_EQ(slime->nowHp, 61.0f);
    EXPECT_FLOAT_EQ(slime->getFinalAttr(EAttrType::crit), 0.1f);
    EXPECT_FLOAT_EQ(slime->getFinalAttr(EAttrType::moveSpeed), 1.6f);
    EXPECT_FLOAT_EQ(slime->getFinalAttr(EAttrType::attackScope), 4.0f);
    auto elite = BattleData::createMonster(7);
    EXPECT_EQ(elite->monsterTypeData->id, 2);
    EXPECT_FLOAT_EQ(elite->getFinalAttr(EAttrType::hp), 181.0f);
}

}  // namespace
