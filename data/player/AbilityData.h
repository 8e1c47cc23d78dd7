#pragma once

#include <memory>

#include "app/event/BaseData.h"

struct TAbility;

// One ability applied to a fighter: a permanent one from hero levels or equipment, or a timed
// one from a ball or a bullet. The fighter's abilityList, the ability unit and the HUD icon hold
// the same instance; instances are told apart by identity (and onlyId), never by their row.
class AbilityData : public BaseData {
public:
    // Process-wide counter of created abilities; never reset.
    static inline int idCount = 0;

    int onlyId = 0;                       // idCount after this ability raised it: the first is 1
    const TAbility* tableData = nullptr;  // null when no row has the id
    float nowDuration = 0.0f;             // seconds it has run, advanced by its ability unit

    static std::shared_ptr<AbilityData> create(int id);
};

using AbilityDataPtr = std::shared_ptr<AbilityData>;
