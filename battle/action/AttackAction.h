#pragma once

#include "battle/action/BaseAction.h"
#include "battle/action/EAttackStage.h"

// An attack: it aims at the target and shows an optional warning at the start, fires its
// emitters at the wind-up, and finishes after the recovery. Its clock runs every frame at
// (1 + attackSpeedUp); the fighter may attack again once wind-up + recovery + cooldown have
// passed since the last start.
class AttackAction : public BaseAction {
public:
    float attackTime = 0.0f;
    EAttackStage attackStage = EAttackStage::before;

    // By TAction miniType: 0 plain, 1 sprint after the shot, 2 walk while attacking.
    static std::unique_ptr<BaseAction> create(int miniType);

    bool checkActionBegin() override;
    void onActionBegin() override;
    bool checkActionKeep() override;
    void onActionKeep() override;
    void onActionFinish() override;
    void onActionBreak() override;
    void update() override;
    virtual void onAttack();

    float cooldown() const { return info(1); }
    float windUp() const { return info(2); }
    float recovery() const { return info(3); }

protected:
    void actionEnd();
    void shoot();
    float info(std::size_t index) const;
};
