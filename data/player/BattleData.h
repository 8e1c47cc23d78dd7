#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/event/BaseData.h"
#include "data/player/AbilityData.h"
#include "data/player/OrderedMap.h"
#include "data/tables/combat/EAttrType.h"

struct THero;
struct TMonster;
struct TMonsterType;

// The combat statistics of one fighter: two attribute maps (summed base values and the final
// values everything else reads), the current hp, the applied abilities and the skill variants
// they switched on.
//
// The hero's record (DataMgr::roleData) lives for the whole process and is rebuilt from the
// role rules between battles; a monster's record is made each time its unit is taken from the
// pool and belongs to that unit. Main thread only.
class BattleData : public BaseData {
public:
    std::string camp;  // TCamp::hero or TCamp::monster
    int id = 0;        // TMonster id; 0 for the hero
    // After initAttr both maps hold every attribute-type id, in table order, and keep them.
    OrderedMap<EAttrType, float> baseAttrDic;
    OrderedMap<EAttrType, float> finalAttrDic;
    float nowHp = 0.0f;  // 0..final hp
    const TMonster* monsterTableData = nullptr;   // monsters only
    const TMonsterType* monsterTypeData = nullptr;  // monsters only: the row of the monster's type
    const THero* heroTableData = nullptr;         // the hero only: the selected hero's row
    std::vector<AbilityDataPtr> abilityList;      // every applied ability, in the order added
    std::vector<int> skillList;                   // one skill id per applied skill-variant ability

    // The hero's record for the selected hero (NativeData::nowHero), built from the role rules.
    static std::shared_ptr<BattleData> createHero();
    // A monster's record from its row and the running battle's wave factors (DataMgr::gameData).
    static std::shared_ptr<BattleData> createMonster(int id);

    // Binds the selected hero's row, then rebuilds everything (setHeroAttr).
    void changeHero();
    // Rebuilds the hero from scratch: the hero's row and level values, the level abilities of
    // every owned hero, the worn pieces' main values and abilities; then full hp. Discards every
    // ability the record held, so it runs only between battles.
    void setHeroAttr();
    void setMonsterAttr();

    // Empties both lists and resets both maps to every attribute-type id with value 0.
    void initAttr();
    // Adds value to the base attribute and recomputes the final values it takes part in: attack,
    // hp and move speed are base x (1 + their percentage); every other final value is its base.
    // An id without an attribute-type row is refused (logged).
    void changeAttrData(EAttrType type, float value);
    void initHp();
    // Adds num (negative for damage) to the hp, held within 0..final hp, and returns the hp
    // fraction. The developer invincibility switches keep the hp of their camp unchanged.
    float changeHp(int num);

    // Creates and appends an ability, applied at once when its row says so.
    AbilityDataPtr addAbility(int id);
    void abilityEnable(const AbilityData& data);
    void abilityDisable(const AbilityData& data);
    // Reverses and removes this very instance; an instance the list does not hold changes nothing.
    void removeAbility(const AbilityDataPtr& data);

    // How many applied abilities switched this skill to a variant (0 = none).
    int checkSkillIsChange(int skillId) const;
    // A skill's attack: (1 + the element's damage bonus) x final attack; element 1..5.
    float getSkillAttack(int element) const;

    // A final (or base) value; 0 for an attribute the map does not hold.
    float getFinalAttr(EAttrType type) const;
    float getBaseAttr(EAttrType type) const;
};

using BattleDataPtr = std::shared_ptr<BattleData>;
