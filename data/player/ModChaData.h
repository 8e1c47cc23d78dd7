#pragma once

#include <memory>

#include "data/player/ChallengeData.h"
#include "data/player/OrderedMap.h"

struct TTower;

// The challenge rules: one entry per challenge (tower, endless, element) and the tower's
// advance. The tower entry is bound to the current floor at start-up and after every win that
// moves the floor on.
class ModChaData {
public:
    OrderedMap<int, ChallengeDataPtr> chaDic;  // TChallenge id -> entry, in table order

    static std::unique_ptr<ModChaData> create();
    void initSaveData();
    // The next floor becomes current (called only by a tower win on floors up to 300).
    void passTower();

    // The current floor's row (its bonuses raise adventure experience and gold); null before
    // start-up.
    const TTower* towerData() const;
};
