#pragma once

#include "battle/action/AttackAction.h"

// An attack the hero makes while walking: it keeps the joystick's velocity.
class AttackAction_2 : public AttackAction {
public:
    void onActionKeep() override;
};
