#pragma once

#include "app/unit/BaseMod.h"
#include "data/player/AbilityData.h"

// The battle HUD module on the battle scene's template (GameScene::infoMod): the wave panel,
// the gold or tower clock, the wave tips, the skill row, the ability icons and the pause button.
//
// The battle calls exactly these operations; the HUD itself (its widgets, texts and icons) is
// built on them. Until then each one does nothing, so a battle runs without a HUD.
class BattleInfoMod : public BaseMod {
public:
    // Wave start (isFinish false) and wave cleared (true).
    virtual void playTip(bool isFinish) {}
    // At each wave start.
    virtual void updateInfo() {}
    // Each time a monster leaves the scene's monster list.
    virtual void updateProgress() {}
    // Each second of a tower floor, also after its time ran out.
    virtual void updateTime() {}
    // The hero gained or lost a timed ability that has an icon.
    virtual void addAbility(const AbilityDataPtr& data) {}
    virtual void removeAbility(const AbilityDataPtr& data) {}

    std::string_view typeName() const override { return "BattleInfoMod"; }
};
