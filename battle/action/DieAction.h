#pragma once

#include "battle/action/BaseAction.h"

// Dead: wins the scheduler while the fighter is dead and does nothing.
class DieAction : public BaseAction {
public:
    bool checkActionBegin() override;
    bool checkActionKeep() override;
};
