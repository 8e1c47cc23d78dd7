#pragma once

#include "battle/action/BaseAction.h"

// A treasure chest's flight: after its wait it stands still, ignoring repel, for its duration,
// then finishes (the chest then leaves the battle).
class EscapeAction : public BaseAction {
public:
    float waitTime = 0.0f;
    bool isCanEscape = false;
    float escapeTime = 0.0f;

    void update() override;
    bool checkActionBegin() override;
    bool checkActionKeep() override;
    void onActionBegin() override;
    void onActionKeep() override;
    void onActionFinish() override;
};
