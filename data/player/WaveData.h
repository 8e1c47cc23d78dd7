#pragma once

#include <memory>
#include <vector>

#include "app/event/BaseData.h"
#include "data/tables/combat/TWave.h"

// One wave of a battle run (or of a quick adventure's simulated clear): its number, its wave row
// and the monsters to spawn, in spawn order.
class WaveData : public BaseData {
public:
    // The treasure chests that may stand in for a drawn monster in adventure waves.
    static constexpr int kSmallChest = 2001;
    static constexpr int kBigChest = 2002;

    int wave = 1;                      // 1-based
    std::vector<int> monsterList;      // TMonster ids
    // The wave's row. The table stops at wave 20; later waves of an endless run get a row made
    // by the same rules, owned by this record, so the pointer lives as long as the record.
    const TWave* tableData = nullptr;

    WaveData() = default;
    WaveData(const WaveData&) = delete;
    WaveData& operator=(const WaveData&) = delete;

    static std::shared_ptr<WaveData> create(int wave);

    // Draws the wave's monsters to a power budget: elites until their power sum passes a quarter
    // of the budget (integer division), then normal monsters until theirs passes the whole
    // budget, so each group has at least one monster and overshoots by at most one. With chests
    // (adventure waves only) an elite draw is the big chest 30 times in 1000 and a normal draw
    // the small chest 5 times in 1000. Uses the shared generator.
    void composeMonsters(int budget, const std::vector<int>& eliteList, const std::vector<int>& normalList,
                         bool withChests);

private:
    TWave formulaRow_;
};

using WaveDataPtr = std::shared_ptr<WaveData>;
