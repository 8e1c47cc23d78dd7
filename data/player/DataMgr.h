#pragma once

#include <memory>

#include "data/player/ModShopData.h"
#include "data/player/NativeData.h"
#include "data/player/eGameType.h"

// The player-data manager: the design tables, the save record and the rule modules.
class DataMgr {
public:
    std::unique_ptr<NativeData> nativeData;
    std::unique_ptr<ModShopData> modShopData;

    // Builds the tables, loads or creates the save record and fills the modules. May use only
    // the event bus, the timers and the network manager.
    void Init();
    // Called every frame: power regeneration.
    void checkPowerBack();
    // Starts a battle run of the given kind.
    void enterBattle(eGameType type);
};
