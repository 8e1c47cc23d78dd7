#pragma once

#include <memory>

#include "app/event/BaseData.h"

struct TAbility;
struct TQuality;

// One ability line of the equipment layers: entry k of a piece's abilityArr applies from
// quality k + 2 on, as the fighter statistics grant it.
class EquipAblityData : public BaseData {
public:
    int id = 0;          // TAbility id
    int quality = 0;     // the quality from which the line applies
    bool isActive = false;  // the shown piece has that quality or more
    const TAbility* ablityTData = nullptr;
    const TQuality* qualityTData = nullptr;

    static std::shared_ptr<EquipAblityData> create(int id, int quality, bool isActive);
    void updateData();  // looks both rows up
};
