/*
 * Fixes the text of each telemetry event name in one place. The value is what gets sent, not the
 * identifier: renaming a constant changes nothing for the receiver, while changing its text makes
 * what looks like a different event.
 */
#pragma once

#include <string>
#include <vector>

// The telemetry event names.
struct TLog {
    static inline const std::string enterGame = "enterGame";
    static inline const std::string playerLevelUp = "playerLevelUp";
    static inline const std::string watchAds = "watchAds";
    static inline const std::string stageBattle = "stageBattle";
    static inline const std::string chooseSkill = "chooseSkill";
    static inline const std::string towerBattle = "towerBattle";
    static inline const std::string endlessBattle = "endlessBattle";
    static inline const std::string roleEquipPartLevelUp = "roleEquipPartLevelUp";
    static inline const std::string roleEquipMerge = "roleEquipMerge";
    static inline const std::string roleHeroLevelUp = "roleHeroLevelUp";
    static inline const std::string skillLevelUp = "skillLevelUp";
    static inline const std::string skillBuyBox = "skillBuyBox";
    static inline const std::string shopBuyEquipBox = "shopBuyEquipBox";
    static inline const std::string shopGetCrystalPile = "shopGetCrystalPile";
    static inline const std::string errorInfo = "errorInfo";
    static inline const std::string jumpGame = "jumpGame";

    // Every member, in declaration order.
    static const std::vector<std::string>& all() {
        // all() copies these into its own strings once; C++ guarantees that two threads making the
        // first call together still build one vector. Leaving a new event out here compiles
        // without complaint.
        static const std::vector<std::string> members{enterGame, playerLevelUp, watchAds, stageBattle, chooseSkill, towerBattle, endlessBattle, roleEquipPartLevelUp, roleEquipMerge, roleHeroLevelUp, skillLevelUp, skillBuyBox, shopBuyEquipBox, shopGetCrystalPile, errorInfo, jumpGame};
        return members;
    }
};
