/*
 * Computes a fighter's combat statistics from table rows, player progress and applied abilities.
 * The hero and monster builders both empty the record with initAttr, feed each contribution
 * through changeAttrData, which keeps base and final values in step, and end with initHp so that
 * hp starts at the finished maximum. Attribute abilities use changeAttrData too, so one is undone
 * by adding its negated value. The global Game::dataMgr supplies the selected hero, the wave
 * factors and the invincibility switches; the hero path dereferences it unchecked, so it must
 * exist first.
 */
#include "data/player/BattleData.h"

#include <algorithm>
#include <cmath>

#include "app/Game.h"
#include "app/tags/TCamp.h"
#include "data/player/DataMgr.h"
#include "data/player/GameData.h"
#include "data/tables/TConstant.h"
#include "data/tables/TableData.h"
#include "data/tables/progress/EEquipType.h"
#include "engine/core/Log.h"

namespace {

// The resultType values of ability rows acted on here; a row with another value changes nothing
// when enabled or disabled.
enum ResultType { kAttributeChange = 1, kSkillVariant = 2 };

float valueIn(const OrderedMap<EAttrType, float>& dic, EAttrType type) {
    const float* v = dic.find(type);
    return v ? *v : 0.0f;
}

// Ability rows store whole ids in floats: the attribute is truncated, the skill rounded up.
EAttrType abilityAttr(const TAbility& row) { return static_cast<EAttrType>(static_cast<int>(row.resultInfo[0])); }
int abilitySkill(const TAbility& row) { return static_cast<int>(std::ceil(row.resultInfo[0])); }

// Rounds up to a whole number: factor 1.5 on a value of 25 gives 38.
float ceilTimes(float factor, int value) { return std::ceil(factor * static_cast<float>(value)); }

}  // namespace

std::shared_ptr<BattleData> BattleData::createHero() {
    auto data = std::make_shared<BattleData>();
    data->camp = TCamp::hero;
    data->changeHero();
    return data;
}

void BattleData::changeHero() {
    heroTableData = TableData::getTHeroData(Game::dataMgr->nativeData->nowHero);
    setHeroAttr();
}

void BattleData::setHeroAttr() {
    initAttr();
    const DataMgr& dm = *Game::dataMgr;
    const ModRoleData& role = *dm.modRoleData;
    const HeroDataPtr* chosen = role.heroDic.find(dm.nativeData->nowHero);
    if (!chosen || !*chosen || !(*chosen)->tableData) {
        engine::Log::error("fighter statistics: the selected hero " + std::to_string(dm.nativeData->nowHero) +
                           " is not among the player's heroes");
        // Every attribute is still 0 after initAttr, so this drops nowHp to 0 instead of keeping
        // the previous hero's hp.
        initHp();
        return;
    }
    const HeroData& hero = **chosen;
    changeAttrData(EAttrType::crit, hero.tableData->crit);
    changeAttrData(EAttrType::moveSpeed, hero.tableData->moveSpeed);
    changeAttrData(EAttrType::attackScope, hero.tableData->attackScope);
    changeAttrData(EAttrType::attack, static_cast<float>(hero.attack));
    changeAttrData(EAttrType::hp, static_cast<float>(hero.hp));

    // Every owned hero's level abilities strengthen whichever hero is chosen.
    for (const auto& [heroId, owned] : role.heroDic) {
        if (!owned || !owned->tableData) continue;
        const auto& abilities = owned->tableData->abilityArr;
        // Ability k unlocks at level heroAbilityUnlockLevelArr[k]; an ability past the end of that
        // array has no unlock level and is not granted.
        for (std::size_t k = 0; k < abilities.size() && k < TConstant::heroAbilityUnlockLevelArr.size(); ++k)
            if (TConstant::heroAbilityUnlockLevelArr[k] <= owned->level) addAbility(abilities[k]);
    }

    int attackSum = 0;
    int hpSum = 0;
    for (const auto& [part, piece] : role.equipDic) {
        if (!piece || !piece->equipData) continue;
        const int mainValue = role.getEquipMainAttr(*piece);
        if (piece->equipData->type == static_cast<int>(EEquipType::attack)) attackSum += mainValue;
        if (piece->equipData->type == static_cast<int>(EEquipType::hp)) hpSum += mainValue;
        // A piece of quality q grants its first q - 1 abilities.
        const auto& abilities = piece->equipData->abilityArr;
        // The max stops a quality of 0 from turning -1 into a huge unsigned count. Quality 3
        // grants abilities 0 and 1.
        const std::size_t granted = static_cast<std::size_t>(std::max(piece->quality - 1, 0));
        for (std::size_t k = 0; k < granted && k < abilities.size(); ++k) addAbility(abilities[k]);
    }
    // Adding these sums after the percentage abilities gives the same result as adding them
    // before, because the final value is recomputed from the whole base: 100 attack with a 20%
    // bonus plus 50 here becomes 150 x 1.2 = 180.
    changeAttrData(EAttrType::attack, static_cast<float>(attackSum));
    changeAttrData(EAttrType::hp, static_cast<float>(hpSum));
    initHp();
}

std::shared_ptr<BattleData> BattleData::createMonster(int id) {
    auto data = std::make_shared<BattleData>();
    data->camp = TCamp::monster;
    data->id = id;
    data->monsterTableData = TableData::getTMonsterData(id);
    // The type is known only through the monster's row, so without that row monsterTypeData stays
    // null and setMonsterAttr logs the error.
    if (data->monsterTableData) data->monsterTypeData = TableData::getTMonsterTypeData(data->monsterTableData->type);
    data->setMonsterAttr();
    return data;
}

void BattleData::setMonsterAttr() {
    initAttr();
    const TMonster* row = monsterTableData;
    if (!row) {
        engine::Log::error("fighter statistics: no monster row " + std::to_string(id));
        initHp();
        return;
    }
    // The factors of the wave being fought when the monster spawns.
    float hpFactor = 1.0f;
    float attackFactor = 1.0f;
    // Without a running battle both factors stay 1 and the monster gets its plain row values.
    if (const GameData* run = Game::dataMgr ? Game::dataMgr->gameData.get() : nullptr) {
        hpFactor = run->hpUp;
        attackFactor = run->attackUp;
    } else {
        engine::Log::warning("fighter statistics: monster " + std::to_string(id) + " made outside a battle run");
    }
    changeAttrData(EAttrType::hp, ceilTimes(hpFactor, row->hp));
    changeAttrData(EAttrType::attack, ceilTimes(attackFactor, row->attack));
    changeAttrData(EAttrType::crit, row->crit);
    changeAttrData(EAttrType::defence, row->defense);
    changeAttrData(EAttrType::moveSpeed, row->moveSpeed);
    changeAttrData(EAttrType::attackScope, row->attackScope);
    initHp();
}

void BattleData::initAttr() {
    abilityList.clear();
    skillList.clear();
    baseAttrDic.clear();
    finalAttrDic.clear();
    for (const TAttrType& row : TableData::TAttrTypeArr) {
        // The zero entries are required, not just tidy: changeAttrData refuses an attribute that
        // has no base entry.
        baseAttrDic.set(static_cast<EAttrType>(row.id), 0.0f);
        finalAttrDic.set(static_cast<EAttrType>(row.id), 0.0f);
    }
}

void BattleData::changeAttrData(EAttrType type, float value) {
    const TAttrType* row = TableData::getTAttrTypeData(static_cast<int>(type));
    float* base = baseAttrDic.find(type);
    if (!row || !base) {
        engine::Log::error("fighter statistics: no attribute " + std::to_string(static_cast<int>(type)));
        return;
    }
    *base += value;
    // A non-zero upId names the percentage attribute that scales this one.
    if (row->upId != 0) {
        finalAttrDic[type] = *base * (1.0f + getBaseAttr(static_cast<EAttrType>(row->upId)));
        return;
    }
    // A non-zero baseId means this attribute is itself a percentage, so the attribute it scales is
    // recomputed as well: base attack 200 with the bonus raised to 0.1 gives a final 220. The
    // percentage's own final value is still stored below.
    if (row->baseId != 0) {
        const auto scaled = static_cast<EAttrType>(row->baseId);
        finalAttrDic[scaled] = getBaseAttr(scaled) * (1.0f + *base);
    }
    finalAttrDic[type] = *base;
}

// Runs after the last attribute change of a build; changeAttrData never touches nowHp, so an
// earlier call would miss later hp bonuses.
void BattleData::initHp() { nowHp = getFinalAttr(EAttrType::hp); }

float BattleData::changeHp(int num) {
    const float maxHp = getFinalAttr(EAttrType::hp);
    const DataMgr* dm = Game::dataMgr.get();
    const bool invincible = dm && ((camp == TCamp::hero && dm->isHeroInvincible) ||
                                   (camp == TCamp::monster && dm->isMonsterInvincible));
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds are reversed. With 30 of 100 hp, a num of 90 stops at 100.
    if (!invincible) nowHp = std::clamp(nowHp + static_cast<float>(num), 0.0f, std::max(maxHp, 0.0f));
    // A fighter without a positive maximum reports 0 instead of dividing by zero.
    return maxHp > 0.0f ? nowHp / maxHp : 0.0f;
}

AbilityDataPtr BattleData::addAbility(int id) {
    auto data = AbilityData::create(id);
    abilityList.push_back(data);
    // Only moment 1 takes effect here; an ability with another moment, or without a row, is listed
    // and returned but changes no statistic.
    if (data->tableData && data->tableData->moment == 1) abilityEnable(*data);
    return data;
}

void BattleData::abilityEnable(const AbilityData& data) {
    const TAbility* row = data.tableData;
    if (!row || row->resultInfo.empty()) return;
    if (row->resultType == kAttributeChange && row->resultInfo.size() >= 2)
        changeAttrData(abilityAttr(*row), row->resultInfo[1]);
    else if (row->resultType == kSkillVariant)
        skillList.push_back(abilitySkill(*row));
}

// Mirrors abilityEnable case by case; a result type added to one needs its reverse in the other.
void BattleData::abilityDisable(const AbilityData& data) {
    const TAbility* row = data.tableData;
    if (!row || row->resultInfo.empty()) return;
    if (row->resultType == kAttributeChange && row->resultInfo.size() >= 2) {
        changeAttrData(abilityAttr(*row), -row->resultInfo[1]);
    } else if (row->resultType == kSkillVariant) {
        // Erases a single entry, because several abilities may switch on the same skill and
        // checkSkillIsChange counts them.
        auto it = std::find(skillList.begin(), skillList.end(), abilitySkill(*row));
        if (it != skillList.end()) skillList.erase(it);
    }
}

void BattleData::removeAbility(const AbilityDataPtr& data) {
    auto it = std::find(abilityList.begin(), abilityList.end(), data);
    if (!data || it == abilityList.end()) return;
    // Reversed before the erase, since data may refer to the list's own element, which the erase
    // overwrites or destroys.
    abilityDisable(*data);
    abilityList.erase(it);
}

int BattleData::checkSkillIsChange(int skillId) const {
    return static_cast<int>(std::count(skillList.begin(), skillList.end(), skillId));
}

float BattleData::getSkillAttack(int element) const {
    // Elements 1..5 (fire to shadow) have their damage bonus at fireUp..shadoweUp.
    const bool known = element >= 1 && element <= 5;
    // Relies on the five bonus attributes having consecutive enum values: element 3 reads fireUp +
    // 2. Another element gets no bonus; a bonus of 0.25 on 200 attack gives 250.
    const float bonus = known ? getFinalAttr(static_cast<EAttrType>(static_cast<int>(EAttrType::fireUp) + element - 1)) : 0.0f;
    return (1.0f + bonus) * getFinalAttr(EAttrType::attack);
}

float BattleData::getFinalAttr(EAttrType type) const { return valueIn(finalAttrDic, type); }
float BattleData::getBaseAttr(EAttrType type) const { return valueIn(baseAttrDic, type); }
