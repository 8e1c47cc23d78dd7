#pragma once

#include "battle/action/BaseAction.h"

// Moving. The hero runs while the joystick is pushed; a monster runs while it is farther from
// its approach point than its range, turning at angleLimit (the turn is not clamped, so a monster
// already facing its goal swings by one step each frame).
class RunAction : public BaseAction {
public:
    bool checkActionBegin() override;
    bool checkActionKeep() override;
    void onActionKeep() override;
};
