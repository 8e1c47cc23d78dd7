#pragma once

#include "battle/action/AttackAction.h"

// An attack followed by a sprint along the attack's direction (charging monsters): the shot
// starts the sprint instead of the fighter's on-attack hook.
class AttackAction_1 : public AttackAction {
public:
    bool isSprint = false;
    float nowSprintTime = 0.0f;

    void onAttack() override;
    void onActionKeep() override;
};
