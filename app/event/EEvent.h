#pragma once

#include <cstdint>

// The events of the bus, numbered in declaration order. The payload each carries is noted where
// there is one; the rest carry none.
enum class EEvent : std::int32_t {
    joyBegin,            // JoyData
    joyMove,             // JoyData
    joyEnd,              // JoyData
    touchSkillBegin,     // SaveSkillData of the pressed card
    touchSkillEnd,
    closeLayer,          // sValue: tag of the closed layer
    changePage,          // iValue: page
    buySkillBox,
    refreshSkillBox,
    upSkill,             // SkillData of the raised skill
    likeSkill,
    switchHero,          // iValue: hero id
    heroLevelUp,
    enterStage,
    enterTower,
    enterEndless,
    getReward,           // RewardData (or none)
    changeEquip,
    equipPartLevelUp,
    powerBack,
    unlockSkill,
    adsFinish,           // sValue: ad placement tag
    getShopCrystal,      // iValue: crystal pile id
    refreshShopCrystal,
    shopGetEquip,
    shopRefresh,
    checkRoleUp,
    checkSkillUp,
    waveFinish,
    updateGold,
    chooseSkill,
    skillTrigger,        // iValue: skill id
    heroDie,
    monsterDie,
    heroAttackHit,
    battleEnd,
    bossHpChange,        // fValue: the boss's hp fraction
    debugAddRes,
    dayAdsChange,
    playerResChange,
    newDay,
    loginFinish,
    canSign,
    signDay,
    giftExchangeSuccess, // GiftData
    getFreeEquip,
    offerLoginAgain,     // a login path failed in a way the player may retry (the loading scene shows its button)
};

inline constexpr int kEventCount = 47;
static_assert(static_cast<int>(EEvent::offerLoginAgain) == kEventCount - 1, "event ids are fixed wire values");
