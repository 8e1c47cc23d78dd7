/*
 * Makes a challenge entry from its table row; the tower entry also gets the current floor's row
 * and reward, so Game::dataMgr and its nativeData must exist before it is created.
 */
#include "data/player/ChallengeData.h"

#include "app/Game.h"
#include "data/player/DataMgr.h"
#include "data/player/ItemData.h"
#include "data/tables/TableData.h"
#include "data/tables/progress/eChallengeType.h"

std::shared_ptr<ChallengeData> ChallengeData::create(int id) {
    auto data = std::make_shared<ChallengeData>();
    data->id = id;
    data->tChaData = TableData::getTChallengeData(id);
    if (id == static_cast<int>(eChallengeType::tower)) data->setTower();
    return data;
}

void ChallengeData::setTower() {
    tTowerData = TableData::getTTowerData(Game::dataMgr->nativeData->towerFloor);
    // Replaced, not appended to, so setTower can run again for a new floor; a missing row leaves
    // no reward.
    rewardList = tTowerData ? ItemData::splitStringToItemList(tTowerData->rewardArr) : std::vector<ItemDataPtr>{};
}
