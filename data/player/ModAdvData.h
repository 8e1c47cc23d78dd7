#pragma once

#include <memory>
#include <vector>

#include "data/player/ItemData.h"
#include "data/player/OrderedMap.h"
#include "data/player/RewardData.h"

struct TStage;

// The adventure rules: the chapter the adventure page has selected, the first-clear reward of
// each chapter and the quick adventure (a simulated clear of a cleared chapter).
class ModAdvData {
public:
    int nowStage = 1;  // the selected chapter, 1..maxStage; not saved

    static std::unique_ptr<ModAdvData> create();
    void initSaveData();  // selects the highest reached chapter

    // Grants the first-clear reward of chapter rewardStage and moves on to the next chapter;
    // the main screen asks once per entry while rewardStage is below maxStage. Null (nothing
    // granted) when no cleared chapter's reward is waiting.
    RewardDataPtr getStageReward();

    // The quick adventure of chapter nowStage, after its video: counts the day's use, takes the
    // stage's power, simulates every wave's monsters and their drops and grants the result.
    // Progress (maxStage, maxWave, the first-clear state) stays as it is and no battle telemetry
    // is sent. The caller has checked the chapter is cleared, the power and the day's count.
    RewardDataPtr quickAdv();

    // A material id of this EMaterialType, drawn uniformly; 0 when there is none.
    static int getRandomMaterial(int type);

    // What a chapter pays, for a stage battle and a quick adventure alike: the chapter's
    // experience raised by the tower floor's bonus (rounded up), the gold and crystals rounded
    // down (each only when above 0), then the equipment and the materials. Grants nothing.
    static std::vector<ItemDataPtr> stageRewardList(const TStage& stage, float gold, float crystal,
                                                    const std::vector<ItemDataPtr>& equipList,
                                                    const OrderedMap<int, ItemDataPtr>& materialDic);
};
