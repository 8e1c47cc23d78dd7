#pragma once

#include <memory>
#include <string>

#include "app/event/BaseData.h"

// A floating number over a fighter whose hp changed (battle scene -> number unit).
class DamageData : public BaseData {
public:
    int num = 0;          // negative for damage, positive for healing
    bool isCirt = false;  // the hit was a crit
    std::string camp;     // the camp of the fighter whose hp changed

    // From the pool of records given back (see PayloadPool).
    static std::shared_ptr<DamageData> create(int num, bool isCirt, std::string camp);
};
