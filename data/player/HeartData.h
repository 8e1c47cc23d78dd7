#pragma once

#include <memory>

#include "app/event/BaseData.h"

struct THeart;

// A healing heart dropped by a monster: drop -> heart unit -> the hero's pick-up.
class HeartData : public BaseData {
public:
    int id = 0;  // THeart id
    const THeart* tHeartData = nullptr;  // hpRatio, scale, lifeTime

    static std::shared_ptr<HeartData> create(int id);
};

using HeartDataPtr = std::shared_ptr<HeartData>;
