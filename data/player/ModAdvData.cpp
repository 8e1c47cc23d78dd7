#include "data/player/ModAdvData.h"

#include "app/Game.h"
#include "app/util/StrTool.h"
#include "data/player/DataMgr.h"
#include "data/player/RuleHelpers.h"
#include "data/tables/TableData.h"

std::unique_ptr<ModAdvData> ModAdvData::create() { return std::make_unique<ModAdvData>(); }

void ModAdvData::initSaveData() { nowStage = Game::dataMgr->nativeData->maxStage; }

RewardDataPtr ModAdvData::getStageReward() {
    DataMgr& dm = *Game::dataMgr;
    NativeData& d = *dm.nativeData;
    const TStage* stage = TableData::getTStageData(d.rewardStage);
    if (d.rewardStage >= d.maxStage || !stage) return nullptr;
    auto list = dm.createRewardList(StrTool::splitStringToItemList(stage->rewardArr));
    d.addRewardStage();
    return RewardData::create(RuleHelpers::text(29), std::move(list));
}
