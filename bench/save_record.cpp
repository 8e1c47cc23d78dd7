// Loading and saving a full save record: a large equipment bag, every material and every orb
// skill. Saving is what the root does at the end of a frame that changed the record (JSON text
// and one write to the SQLite store); loading is the start-up's read, parse and repair.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "app/Game.h"
#include "data/player/DataMgr.h"
#include "data/player/ModRoleData.h"
#include "data/player/NativeDataCodec.h"
#include "engine/store/MemorySaveStore.h"
#include "data/tables/TableData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/SqliteSaveStore.h"

namespace {

constexpr int kBagSize = 1000;

struct Setup {
    engine::ManualClock clock;
    engine::Engine engine{engine::Engine::Config{&clock, true}};
    std::filesystem::path dir;
    std::unique_ptr<engine::SqliteSaveStore> store;
    std::unique_ptr<NativeData> record;

    Setup() {
        engine::Log::setEcho(false);
        TableData::init();
        dir = std::filesystem::temp_directory_path() / ("gh-bench-save-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        store = engine::SqliteSaveStore::open(dir).store;
        record = NativeData::create(store.get());
        for (int i = 0; i < kBagSize; ++i) {
            const TEquip& e = TableData::TEquipArr[static_cast<std::size_t>(i) % TableData::TEquipArr.size()];
            record->equipBagList.push_back(SaveEquipData::create(e.id, 1 + i % 7));
        }
        for (const TMaterial& m : TableData::TMaterialArr) record->materialBagDic.set(m.id, 999);
        for (const TSkill& s : TableData::TSkillArr)
            if (s.type == 1) record->ownSkillDic.set(s.id, SaveSkillData::create(s.id, 15, 40, s.id % 3 == 0));
        record->saveData();
    }
    ~Setup() {
        record.reset();
        store.reset();
        std::filesystem::remove_all(dir);
    }
};

void BM_SaveFullRecord(benchmark::State& state) {
    Setup s;
    for (auto _ : state) {
        s.record->goldNum += 1;
        NativeData::isSave = true;
        s.record->saveData();
        if (NativeData::isSave) state.SkipWithError("the write failed");
    }
    state.counters["bytes"] = static_cast<double>(NativeDataCodec::write(*s.record).size());
}
BENCHMARK(BM_SaveFullRecord)->Unit(benchmark::kMillisecond);

void BM_LoadFullRecord(benchmark::State& state) {
    Setup s;
    for (auto _ : state) {
        auto loaded = NativeData::create(s.store.get());
        benchmark::DoNotOptimize(loaded->equipBagList.size());
    }
}
BENCHMARK(BM_LoadFullRecord)->Unit(benchmark::kMillisecond);

// The start-up's read, parse and repair of a record holding 2,000 equipment pieces, from a store
// in memory (the time of the record itself, without the disk).
void BM_LoadRecordOf2000Pieces(benchmark::State& state) {
    engine::ManualClock clock;
    engine::Engine engine{engine::Engine::Config{&clock, true}};
    engine::Log::setEcho(false);
    TableData::init();
    engine::MemorySaveStore store;
    {
        auto record = NativeData::create(&store);
        for (int i = 0; i < 2000; ++i) {
            const TEquip& e = TableData::TEquipArr[static_cast<std::size_t>(i) % TableData::TEquipArr.size()];
            record->equipBagList.push_back(SaveEquipData::create(e.id, 1 + i % 7));
        }
        NativeData::isSave = true;
        record->saveData();
    }
    for (auto _ : state) {
        auto loaded = NativeData::create(&store);
        benchmark::DoNotOptimize(loaded->equipBagList.size());
        engine::Log::clearEntries();
    }
}
BENCHMARK(BM_LoadRecordOf2000Pieces)->Unit(benchmark::kMillisecond);

// One quick merge over a bag of 5,000 pieces of a few kinds (most of them merge), the bag built
// anew outside the timing for every run.
void BM_QuickMergeOf5000Pieces(benchmark::State& state) {
    engine::ManualClock clock;
    engine::Engine engine{engine::Engine::Config{&clock, true}};
    engine::Log::setEcho(false);
    TableData::init();
    engine::MemorySaveStore store;
    auto record = NativeData::create(&store);
    Game::dataMgr = Game::create<DataMgr>();
    DataMgr& dm = *Game::dataMgr;
    dm.nativeData = std::move(record);
    dm.modRoleData = ModRoleData::create();
    dm.modRoleData->initSaveData();
    ModRoleData::showTip = [](const std::string&) {};
    int merged = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto& bag = dm.modRoleData->equipBagList;
        bag.clear();
        for (int i = 0; i < 5000; ++i) {
            const TEquip& e = TableData::TEquipArr[static_cast<std::size_t>(i % 12)];
            auto piece = ItemData::createEquip(e.id, 1 + (i / 12) % 3);
            piece->isBag = true;
            bag.push_back(piece);
        }
        state.ResumeTiming();
        merged = dm.modRoleData->QuickMerge();
        engine::Log::clearEntries();
    }
    state.counters["merges"] = merged;
    ModRoleData::showTip = nullptr;
    Game::dataMgr.reset();
}
BENCHMARK(BM_QuickMergeOf5000Pieces)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
