/*
 * Keeps one live entry per challenge row and moves the tower entry along with the saved floor.
 */
#include "data/player/ModChaData.h"

#include "app/Game.h"
#include "data/player/DataMgr.h"
#include "data/tables/TableData.h"
#include "data/tables/progress/eChallengeType.h"

namespace {
constexpr int kTower = static_cast<int>(eChallengeType::tower);
}

std::unique_ptr<ModChaData> ModChaData::create() { return std::make_unique<ModChaData>(); }

void ModChaData::initSaveData() {
    chaDic.clear();
    for (const TChallenge& row : TableData::TChallengeArr) chaDic.set(row.id, ChallengeData::create(row.id));
}

void ModChaData::passTower() {
    Game::dataMgr->nativeData->addTowerFloor();
    // setTower is given no floor number, so the record is raised before it runs.
    if (ChallengeDataPtr* tower = chaDic.find(kTower); tower && *tower) (*tower)->setTower();
}

const TTower* ModChaData::towerData() const {
    const ChallengeDataPtr* tower = chaDic.find(kTower);
    return tower && *tower ? (*tower)->tTowerData : nullptr;
}
