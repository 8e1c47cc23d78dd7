#pragma once

#include <memory>

#include "data/player/RewardData.h"

// The adventure rules: the chapter the adventure page has selected and the first-clear reward
// of each chapter.
class ModAdvData {
public:
    int nowStage = 1;  // the selected chapter, 1..maxStage; not saved

    static std::unique_ptr<ModAdvData> create();
    void initSaveData();  // selects the highest reached chapter

    // Grants the first-clear reward of chapter rewardStage and moves on to the next chapter;
    // the main screen asks once per entry while rewardStage is below maxStage. Null (nothing
    // granted) when no cleared chapter's reward is waiting.
    RewardDataPtr getStageReward();
};
