// Cost of one simulated battle frame (1/60 s, headless) as the field fills up: the whole game
// started as for a new player, who goes straight into the first stage battle; then the wave is
// replaced by N monsters that cannot die (so the count holds) chasing and attacking an
// invincible hero, and the bullets are topped up to M every frame: half the hero's arrows that
// hit a monster and leave, half standing trap zones that hit everyone inside every 0.5 s. Beside
// them lie D item drops (popped out as a death drops them; each tenth flies to the hero and is
// dropped again when it arrives) and F floating damage numbers, topped up every frame. Each
// iteration is one engine frame: physics steps with contacts and hits, every fighter's action
// step, bullets, emitters, pick-ups, numbers, timers and the scene's bookkeeping.
//
// Besides the time it prints frames per second and the heap allocations per frame (every
// operator new of the process is counted). "steady allocs/frame" leaves out what the benchmark's
// own top-ups make (a bullet's, a drop's or a number's launch record); what remains comes from
// the frame itself: the records of the events of the fight (a shot's emitter and bullets, a hit's
// number and effect), and nothing for what merely lies, flies or floats on the field (the drops
// alone show 0).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "app/Game.h"
#include "app/Root.h"
#include "app/tags/TCamp.h"
#include "app/unit/UnitMgr.h"
#include "battle/bullet/BulletUnit.h"
#include "battle/fighter/HeroUnit.h"
#include "battle/fighter/MonsterUnit.h"
#include "battle/pickup/DropUnit.h"
#include "battle/scene/GameScene.h"
#include "data/player/AddMonsterData.h"
#include "data/player/BulletData.h"
#include "data/player/DataMgr.h"
#include "data/player/ItemData.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/settings/Settings.h"
#include "engine/testing/Driver.h"
#include "start/GameComponents.h"

// Every heap allocation of the process, counted.
namespace {
std::atomic<std::size_t> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Battle {
public:
    Battle(int monsters, int bullets, int drops, int numbers)
        : bullets_(bullets), drops_(drops), numbers_(numbers), saveDir_(freshDir()) {
        engine::Log::setEcho(false);
        engine::Random::seedShared(11);
        registerGameComponents(engine::ComponentRegistry::global());
        driver_ = std::make_unique<engine::testing::Driver>();
        driver_->spawn("Root")->getComponent<Root>()->pubChannel = EPubChannel::JiuYou;
        if (!driver_->runUntil([] { return GameScene::current() && GameScene::current()->hero; }, 1200))
            throw std::runtime_error("the battle did not start");
        Game::dataMgr->isHeroInvincible = true;
        Game::dataMgr->isMonsterInvincible = true;
        GameScene& scene = *GameScene::current();
        GameData& run = *Game::dataMgr->gameData;
        run.waveData->monsterList.clear();
        auto& random = engine::Random::shared();
        for (int i = 0; i < monsters; ++i) {
            const auto& pool = i % 8 == 0 ? run.eliteList : run.normalList;
            const int id = pool[static_cast<std::size_t>(i) % pool.size()];
            const engine::Vec2 at{random.range(-6.0f, 6.0f), random.range(-7.0f, 7.0f)};
            auto* monster = dynamic_cast<MonsterUnit*>(Game::unitMgr->getUnit("Monster_" + std::to_string(id), AddMonsterData::create(id, at)));
            if (monster) scene.onMonsterRefresh(monster);
        }
        for (int i = 0; i < 120; ++i) frame();  // warm: pools filled, monsters closing in
    }
    ~Battle() {
        driver_.reset();
        Game::shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(saveDir_, ignored);
    }

    void frame() {
        const std::size_t before = gAllocations.load(std::memory_order_relaxed);
        topUp();
        topUpDrops();
        topUpNumbers();
        topUpAllocations_ += gAllocations.load(std::memory_order_relaxed) - before;
        driver_->step(kFrame);
    }
    std::size_t monsters() const { return GameScene::current()->monsterList.size(); }
    std::size_t bullets() const { return GameScene::current()->bulletList.size(); }
    std::size_t drops() const { return GameScene::current()->dropList.size(); }
    std::size_t numbers() const { return GameScene::current()->numList.size(); }
    std::size_t topUpAllocations() const { return topUpAllocations_; }

private:
    void topUp() {
        GameScene& scene = *GameScene::current();
        auto& random = engine::Random::shared();
        const engine::Vec3 hero = scene.hero->centerPos();
        while (static_cast<int>(scene.bulletList.size()) < bullets_) {
            const bool zone = (zones_++ % 2) == 0;
            const engine::Vec3 at{random.range(-7.0f, 7.0f), random.range(-9.0f, 9.0f), 0};
            auto data = zone ? BulletData::create(72, at, at, {1, 0})
                             : BulletData::create(1020, hero, at, BattleDirection(hero, at));
            data->setAttack(10, 0.05f);
            data->setCamp(zone ? TCamp::trap : TCamp::hero);
            if (!scene.addBullet(data)) break;
        }
    }
    // Drops lie where they popped out; each tenth is on its way to the hero, and one that
    // arrives leaves the battle and is dropped again.
    void topUpDrops() {
        GameScene& scene = *GameScene::current();
        auto& random = engine::Random::shared();
        while (static_cast<int>(scene.dropList.size()) < drops_) {
            auto* drop = dynamic_cast<DropUnit*>(Game::unitMgr->getUnit("Drop_1", ItemData::createRes(1, 1)));
            if (!drop) break;
            scene.dropList.push_back(drop);
            drop->flyToPos({random.range(-7.0f, 7.0f), random.range(-9.0f, 9.0f), 0});
            if (dropCount_++ % 10 == 0) drop->flyToHero();
        }
    }
    void topUpNumbers() {
        GameScene& scene = *GameScene::current();
        auto& random = engine::Random::shared();
        for (int guard = 0; static_cast<int>(scene.numList.size()) < numbers_ && guard < numbers_; ++guard)
            scene.addNumText(-random.range(10, 999), {random.range(-6.0f, 6.0f), random.range(-8.0f, 8.0f), 0}, false,
                             TCamp::monster);
    }
    static engine::Vec2 BattleDirection(engine::Vec3 from, engine::Vec3 to) { return (to - from).xy().normalized(); }
    static std::filesystem::path freshDir() {
        static std::atomic<int> count{0};
        auto dir = std::filesystem::temp_directory_path() / ("gh-bench-battle-" + std::to_string(::getpid()) + "-" +
                                                            std::to_string(count++));
        std::filesystem::remove_all(dir);
        engine::settings().set("saveDir", dir.string());
        return dir;
    }

    int bullets_;
    int drops_;
    int numbers_;
    int zones_ = 0;
    int dropCount_ = 0;
    std::size_t topUpAllocations_ = 0;
    std::filesystem::path saveDir_;
    std::unique_ptr<engine::testing::Driver> driver_;
};

void BM_BattleFrame(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)),
                  static_cast<int>(state.range(3)));
    const std::size_t allocationsBefore = gAllocations.load();
    const std::size_t topUpBefore = battle.topUpAllocations();
    for (auto _ : state) battle.frame();
    const double frames = static_cast<double>(state.iterations());
    const double all = static_cast<double>(gAllocations.load() - allocationsBefore);
    const double topUps = static_cast<double>(battle.topUpAllocations() - topUpBefore);
    state.counters["monsters"] = static_cast<double>(battle.monsters());
    state.counters["bullets"] = static_cast<double>(battle.bullets());
    state.counters["drops"] = static_cast<double>(battle.drops());
    state.counters["numbers"] = static_cast<double>(battle.numbers());
    state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["allocs/frame"] = all / frames;
    state.counters["steady allocs/frame"] = (all - topUps) / frames;
}

}  // namespace

BENCHMARK(BM_BattleFrame)
    ->ArgNames({"monsters", "bullets", "drops", "numbers"})
    ->Args({50, 250, 0, 0})
    ->Args({50, 1000, 0, 0})
    ->Args({100, 250, 0, 0})
    ->Args({100, 500, 0, 0})
    ->Args({100, 1000, 0, 0})
    ->Args({0, 0, 300, 0})         // the drops alone: nothing allocates in steady state
    ->Args({75, 1000, 300, 100})   // the late endless load
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

BENCHMARK_MAIN();
