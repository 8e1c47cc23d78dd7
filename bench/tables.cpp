// Start-up cost of the design tables: building all 38 (what TableData::init does once) and the
// worst look-ups the battle makes (linear scans to the end of the largest tables).
#include "data/tables/TableData.h"

#include <benchmark/benchmark.h>

namespace {

template <class... Table>
void buildEach() {
    (benchmark::DoNotOptimize(Table::create()), ...);
}

void BM_BuildAllTables(benchmark::State& state) {
    for (auto _ : state) {
        buildEach<TEquipType, TShopCrystal, TBullet, TTool, TBox, TSkillBuy, TElement, THeroLevel, TEquipPart,
                  TAbility, TPlayerLevel, TEquip, TAttrType, TAction, TServer, TDropBall, TMonsterType, TEffect,
                  TMonster, TTrap, TQuality, TPrice, THero, TText, THeart, TMaterial, TWarn, TEmitter, TEquipLevel,
                  TSkillExp, TStage, TTower, TActionType, TSkill, TChallenge, TWave, TRes, TSign>();
    }
}
BENCHMARK(BM_BuildAllTables)->Unit(benchmark::kMicrosecond);

void BM_LookupLastRow(benchmark::State& state) {
    TableData::init();
    for (auto _ : state) {
        benchmark::DoNotOptimize(TableData::getTAbilityData(11520));
        benchmark::DoNotOptimize(TableData::getTBulletData(30310));
        benchmark::DoNotOptimize(TableData::getTEmitterData(30310));
    }
}
BENCHMARK(BM_LookupLastRow);

}  // namespace

BENCHMARK_MAIN();
