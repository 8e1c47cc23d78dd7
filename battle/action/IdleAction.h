#pragma once

#include "battle/action/BaseAction.h"

// Standing: always ready. A monster keeps facing its approach point.
class IdleAction : public BaseAction {
public:
    void onActionBegin() override;
    void onActionKeep() override;
};
