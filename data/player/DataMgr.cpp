#include "data/player/DataMgr.h"

#include "data/tables/TableData.h"

void DataMgr::Init() {
    TableData::init();
    modShopData = std::make_unique<ModShopData>();
    nativeData = std::make_unique<NativeData>();
}

void DataMgr::checkPowerBack() {}

void DataMgr::enterBattle(eGameType) { ++nativeData->advCount; }
