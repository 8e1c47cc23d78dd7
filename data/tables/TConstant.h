#pragma once

#include <array>
#include <string>

// The game's fixed numbers that belong to no table. Everything is read directly by name and
// never changes. The numbers are compile-time constants; the two strings are ordinary statics,
// so read them from running code, not from another file's static initialiser.
struct TConstant {
    TConstant() = delete;

    static const std::string gameName;  // sent with every telemetry record
    static const std::string version;   // sent in telemetry, shown in settings, stored in saves
    static constexpr int equipNum = 6;  // equipment part slots
    static constexpr int maxPlayerLevel = 60;
    static constexpr int maxPower = 90;       // only regeneration stops here
    static constexpr int maxStageCount = 24;  // chapters
    static constexpr int stageCostPower = 5;
    static constexpr int powerBackTime = 600;  // seconds of server time per regenerated point
    static constexpr int adsPowerNum = 5;
    static constexpr int dayAdsPowerCount = 5;
    static constexpr int adsGoldNum = 1000;         // kept though nothing reads it
    static constexpr int adsGoldLevelRaito = 500;   // kept though nothing reads it
    static constexpr int dayAdsGoldCount = 5;
    static constexpr int adsCrystalNum = 200;
    static constexpr int dayAdsCrystalCount = 5;
    static constexpr int daySkillBoxRefreshCount = 5;
    static constexpr int daySkillBuyCount = 10;
    static constexpr int dayAdsEquipCount = 10;
    static constexpr int dayQuickAdvCount = 10;
    static constexpr int skillMaxLevel = 30;
    static constexpr float heroHurtTime = 0.4f;  // seconds
    static constexpr int heroSkillUnlockLevel = 10;
    // Hero level at which the k-th ability of THero::abilityArr takes effect.
    static constexpr std::array<int, 4> heroAbilityUnlockLevelArr{20, 40, 60, 80};
    static constexpr int shopCrystalResetTime = 10080;  // minutes (seven days)
    static constexpr int shopDayAdvMaxCount = 30;
    static constexpr int shopEquipBoxEpicCount = 10;
    static constexpr int challengeTowerMaxFloor = 300;
    static constexpr int towerCostPower = 2;
    static constexpr int dayEndlessCount = 3;  // kept though nothing reads it
    static constexpr int endlessMaxWave = 30;
    static constexpr float ballDropRatio = 0.5f;  // chance that a killed elite drops a ball
    static constexpr int shopEquipCount = 10;
    static constexpr int shopEquipGetCrystal = 200;
    static constexpr int shopEquipRefreshCrystal = 100;  // kept though nothing reads it
};
