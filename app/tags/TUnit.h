/*
 * Names the unit templates that are taken from the pool, as constants plus a list for code that
 * must walk them all. The texts can serve as keys of ResMgr::prefabDic, where lookup is by exact
 * match and an unknown key gives null.
 */
#pragma once

#include <string>
#include <vector>

// The pooled unit templates; each is the unit tag given to UnitMgr.getUnit and the address of its template.
struct TUnit {
    static inline const std::string HpbarUnit = "HpbarUnit";
    static inline const std::string NumUnit = "NumUnit";
    static inline const std::string SkillUnit = "SkillUnit";
    static inline const std::string DropUnit = "DropUnit";
    static inline const std::string ChooseSkillUnit = "ChooseSkillUnit";
    static inline const std::string EquipUnit = "EquipUnit";
    static inline const std::string BagUnit = "BagUnit";
    static inline const std::string ShowSkillUnit = "ShowSkillUnit";
    static inline const std::string RefreshUnit = "RefreshUnit";
    static inline const std::string RewardUnit = "RewardUnit";
    static inline const std::string SkillUpUnit = "SkillUpUnit";
    // Ablity is spelled this way in both the identifier and the text, unlike HeroAbilityUnit
    // below; the text has to match the template's address letter for letter.
    static inline const std::string EquipAblityUnit = "EquipAblityUnit";
    static inline const std::string HeadUnit = "HeadUnit";
    static inline const std::string SkillBoxUnit = "SkillBoxUnit";
    static inline const std::string HeroAbilityUnit = "HeroAbilityUnit";
    static inline const std::string HeartUnit = "HeartUnit";
    static inline const std::string AbilityUnit = "AbilityUnit";
    static inline const std::string ShopCrystalUnit = "ShopCrystalUnit";
    static inline const std::string AbilityIconUnit = "AbilityIconUnit";

    // Every member, in declaration order.
    static const std::vector<std::string>& all() {
        // Follows the order of the constants above; add a new unit in both places, since nothing
        // ties the two together.
        static const std::vector<std::string> members{HpbarUnit, NumUnit, SkillUnit, DropUnit, ChooseSkillUnit, EquipUnit, BagUnit, ShowSkillUnit, RefreshUnit, RewardUnit, SkillUpUnit, EquipAblityUnit, HeadUnit, SkillBoxUnit, HeroAbilityUnit, HeartUnit, AbilityUnit, ShopCrystalUnit, AbilityIconUnit};
        return members;
    }
};
