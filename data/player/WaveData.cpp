/*
 * Makes the record of one battle wave and fills its monster list. create() attaches the wave's
 * row, and composeMonsters() then draws ids in two passes that append to one list, so the elites
 * stand before the normal monsters. Powers come from the monster table, so the tables must be
 * built first.
 */
#include "data/player/WaveData.h"

#include <algorithm>

#include "data/tables/TableData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

constexpr int kBigChestPerMille = 30;
constexpr int kSmallChestPerMille = 5;

// Appends monsters until their power sum passes limit.
void drawGroup(std::vector<int>& out, int limit, const std::vector<int>& list, bool withChests, int chest,
               int chestPerMille) {
    // An empty group adds nothing, not even a chest.
    if (list.empty()) {
        engine::Log::error("wave: a chapter without monsters for one of its groups");
        return;
    }
    auto& rand = engine::Random::shared();
    int sum = 0;
    do {
        const bool isChest = withChests && rand.range(0, 1000) < chestPerMille;
        const int id = isChest ? chest : list[static_cast<std::size_t>(rand.range(0, static_cast<int>(list.size())))];
        out.push_back(id);
        const TMonster* row = TableData::getTMonsterData(id);
        // Every monster costs at least one point, so a bad row cannot keep the draw going forever.
        sum += std::max(row ? row->power : 0, 1);
    } while (sum <= limit);
}

}  // namespace

std::shared_ptr<WaveData> WaveData::create(int wave) {
    auto data = std::make_shared<WaveData>();
    data->wave = wave;
    data->tableData = TableData::getTWaveData(wave);
    if (!data->tableData && wave > 0) {
        data->formulaRow_ = TWave::fromFormula(wave);
        // Points into this same record, so a copied record would still refer to the first one's
        // row; the class forbids copying.
        data->tableData = &data->formulaRow_;
    }
    return data;
}

void WaveData::composeMonsters(int budget, const std::vector<int>& eliteList, const std::vector<int>& normalList,
                               bool withChests) {
    // With budget 100 the limit here is 25: elites of power 10 stop at three (10, 20, 30). The
    // second draw counts from zero again.
    drawGroup(monsterList, budget / 4, eliteList, withChests, kBigChest, kBigChestPerMille);
    drawGroup(monsterList, budget, normalList, withChests, kSmallChest, kSmallChestPerMille);
}
