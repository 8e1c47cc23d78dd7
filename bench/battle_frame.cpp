// Cost of one simulated battle frame (1/60 s, headless) as the field fills up: the whole game
// started as for a new player, who goes straight into the first stage battle; then the wave is
// replaced by N monsters that cannot die (so the count holds) chasing and attacking an
// invincible hero, and the bullets are kept at M: half the hero's arrows, topped up to their own
// half every frame, which hit a monster and leave (or fly out of their second of life), and half
// standing trap zones, topped up to theirs, which never end and hit everyone inside every 0.5 s.
// Damage numbers and hit effects are on, as a player plays. Each iteration is one engine frame:
// physics steps with contacts and hits, every fighter's action step, bullets, emitters, numbers,
// timers and the scene's bookkeeping.
//
// A fixed warm-up, then a fixed number of frames (never a count chosen by the clock), each timed
// on its own. Printed per configuration: the median and 95th percentile of ms per frame, frames
// per second, heap allocations per frame (every operator new of the measured frames, counted
// below) with the number of frames that allocated at all, and how many times faster than real
// time the battle runs (1/60 s per frame over the mean wall time of a frame).
//
// The physics runs at a fixed 0.02 s, so five frames in six take one step and the sixth takes
// none: the median is a frame with a step, and it stands above the mean that frames per second
// and the ratio to real time come from. Two builds compared frame by frame inside one run (a
// switch flipped between frames) must flip it per run of six frames, or one side gets more of
// the frames without a step.
//
// Beside them lie D item drops (popped out as a death drops them; each tenth flies to the hero
// and is dropped again when it arrives), topped up every frame like the bullets.
//
// Each field runs twice: with the bullets' contacts found by the physics world's own query, as
// the game runs (box2d:0), and with the bullets as Box2D fixtures like every other collider
// (box2d:1), so both figures stay in view. hits/frame counts the trigger pairs that began per
// frame (bullet and zone hits, pick-ups reaching the hero), so a frame's cost can be read per hit.
//
// large_pages_mb is how much of the process's memory is on large pages at the end: the engine
// asks for them for its heap (engine/core/LargePages.h), and a crowded frame takes about twice
// as long on a system that lends none (0 there).
//
// On a shared machine the wall time of one build varies by a third from run to run. Run under
// Callgrind with its collection off at the start, the program counts the instructions of the
// measured frames only, the same in every run, so two builds compare exactly (one command):
//   valgrind --tool=callgrind --collect-atstart=no
//       build/default/bench/bench_battle_frame --benchmark_filter='monsters:50/.*box2d:0/'
// (the total over the 300 frames; callgrind_annotate shows where it goes). Its call counts,
// though, take in the warm-up's calls as well: a cost divided by them comes out far too small,
// so read costs per frame. Without Valgrind's headers the switch is left out; outside Valgrind
// it costs a few instructions, untimed.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define GH_COUNT_FRAME() CALLGRIND_TOGGLE_COLLECT
#else
#define GH_COUNT_FRAME() ((void)0)
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/Game.h"
#include "app/Root.h"
#include "app/tags/TCamp.h"
#include "app/unit/UnitMgr.h"
#include "battle/BattlePhysics.h"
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
#include "battle/hud/NumUnit.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/settings/Settings.h"
#include "engine/testing/Driver.h"
#include "start/GameComponents.h"

// --- Counting every heap allocation of the program ------------------------------------------------

namespace {

std::atomic<std::uint64_t> g_allocations{0};

void* allocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    const auto a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try { return allocate(size); } catch (...) { return nullptr; }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try { return allocate(size); } catch (...) { return nullptr; }
}
void* operator new(std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The warm-up fills the pools to the field's needs and lets the monsters close in on the hero.
// The live numbers and effects follow the hits, which keep rising for a while as the monsters
// crowd into the trap zones: after 10 s of battle their pools still grow to new peaks now and
// then (each a template instantiated, about a hundred allocations), after 30 s they have
// settled. The 300/4,000 field with its bullets as Box2D fixtures warms up for 10 s only (30 s
// of it would take a quarter of an hour), so its allocations per frame are mostly that growth.
constexpr int kWarmUpFrames = 1800;
constexpr int kShortWarmUpFrames = 600;
constexpr int kMeasuredFrames = 300;
constexpr int kArrow = 1020;  // the hero's multi-shot arrow: one hit, one second of life
constexpr int kZone = 72;     // the spike trap: never ends, hits everyone inside every 0.5 s

class Battle {
public:
    Battle(int monsters, int bullets, int drops, int warmUpFrames, bool box2dBullets)
        : arrowTarget_(bullets - bullets / 2), zoneTarget_(bullets / 2), dropTarget_(drops), saveDir_(freshDir()) {
        engine::Log::setEcho(false);
        engine::Random::seedShared(11);
        registerGameComponents(engine::ComponentRegistry::global());
        driver_ = std::make_unique<engine::testing::Driver>();
        engine::Object* root = driver_->spawn("Root");
        if (!root) throw std::runtime_error("the game's Root template was not found: are the assets where the build expects them?");
        root->getComponent<Root>()->pubChannel = EPubChannel::JiuYou;
        if (!driver_->runUntil([] { return GameScene::current() && GameScene::current()->hero; }, 1200))
            throw std::runtime_error("the battle did not start");
        // The battle has set its layers up by now (and does not again): the bullets' path stays.
        if (box2dBullets)
            engine::PhysicsWorld::require(engine::Engine::instance()).setQueryLayer(BattlePhysics::bullet, false);
        Game::dataMgr->isHeroInvincible = true;
        Game::dataMgr->isMonsterInvincible = true;
        Game::dataMgr->nativeData->hideText = false;      // damage numbers on
        Game::dataMgr->nativeData->reduceEffect = false;  // hit effects on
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
        for (int i = 0; i < warmUpFrames; ++i) {
            census();
            frame();
        }
    }
    ~Battle() {
        driver_.reset();
        Game::shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(saveDir_, ignored);
    }

    // The harness's count of the field before a frame (not part of the game's frame, so not
    // timed); then the frame: the bullets and drops that keep the field full are added, as the
    // game's emitters and deaths would add them, and the engine steps.
    void census() {
        arrowsBefore_ = 0;
        zonesBefore_ = 0;
        for (const auto& ref : GameScene::current()->bulletList) {
            BulletUnit* b = ref.get();
            if (!b || !b->data) continue;
            if (b->data->id == kArrow) ++arrowsBefore_;
            else if (b->data->id == kZone) ++zonesBefore_;
        }
    }
    void frame() {
        topUp();
        addDrops();
        driver_->step(kFrame);
    }
    std::size_t monsters() const { return GameScene::current()->monsterList.size(); }
    std::size_t bullets() const { return GameScene::current()->bulletList.size(); }
    std::size_t drops() const { return GameScene::current()->dropList.size(); }
    std::size_t arrows() const { return count(kArrow); }
    std::size_t zones() const { return count(kZone); }

private:
    std::size_t count(int id) const {
        std::size_t n = 0;
        for (const auto& ref : GameScene::current()->bulletList)
            if (BulletUnit* b = ref.get(); b && b->data && b->data->id == id) ++n;
        return n;
    }
    void topUp() {
        GameScene& scene = *GameScene::current();
        auto& random = engine::Random::shared();
        const engine::Vec3 hero = scene.hero->centerPos();
        std::size_t arrows = arrowsBefore_;
        std::size_t zones = zonesBefore_;
        for (; zones < static_cast<std::size_t>(zoneTarget_); ++zones) {
            const engine::Vec3 at{random.range(-7.0f, 7.0f), random.range(-9.0f, 9.0f), 0};
            if (!add(scene, kZone, at, at, {1, 0}, TCamp::trap)) break;
        }
        for (; arrows < static_cast<std::size_t>(arrowTarget_); ++arrows) {
            const engine::Vec3 at{random.range(-7.0f, 7.0f), random.range(-9.0f, 9.0f), 0};
            if (!add(scene, kArrow, hero, at, direction(hero, at), TCamp::hero)) break;
        }
    }
    static bool add(GameScene& scene, int id, engine::Vec3 from, engine::Vec3 to, engine::Vec2 dir, const std::string& camp) {
        auto data = BulletData::create(id, from, to, dir);
        data->setAttack(10, 0.05f);
        data->setCamp(camp);
        return scene.addBullet(data) != nullptr;
    }
    // Drops lie where they popped out; each tenth is on its way to the hero, and one that
    // arrives leaves the battle and is dropped again.
    void addDrops() {
        GameScene& scene = *GameScene::current();
        auto& random = engine::Random::shared();
        while (static_cast<int>(scene.dropList.size()) < dropTarget_) {
            auto* drop = dynamic_cast<DropUnit*>(Game::unitMgr->getUnit("Drop_1", ItemData::createRes(1, 1)));
            if (!drop) break;
            scene.dropList.push_back(drop);
            drop->flyToPos({random.range(-7.0f, 7.0f), random.range(-9.0f, 9.0f), 0});
            if (dropCount_++ % 10 == 0) drop->flyToHero();
        }
    }
    static engine::Vec2 direction(engine::Vec3 from, engine::Vec3 to) { return (to - from).xy().normalized(); }
    static std::filesystem::path freshDir() {
        static std::atomic<int> count{0};
        auto dir = std::filesystem::temp_directory_path() / ("gh-bench-battle-" + std::to_string(::getpid()) + "-" +
                                                            std::to_string(count++));
        std::filesystem::remove_all(dir);
        engine::settings().set("saveDir", dir.string());
        return dir;
    }

    int arrowTarget_;
    int zoneTarget_;
    int dropTarget_;
    int dropCount_ = 0;
    std::size_t arrowsBefore_ = 0;
    std::size_t zonesBefore_ = 0;
    std::filesystem::path saveDir_;
    std::unique_ptr<engine::testing::Driver> driver_;
};

// The process's anonymous memory on large pages, in MiB (0 where the system does not say).
double largePagesMiB() {
    std::ifstream rollup("/proc/self/smaps_rollup");
    for (std::string line; std::getline(rollup, line);)
        if (line.rfind("AnonHugePages:", 0) == 0) return std::strtod(line.c_str() + 14, nullptr) / 1024.0;
    return 0.0;
}

void BM_BattleFrame(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)),
                  static_cast<int>(state.range(3)), state.range(4) != 0);
    std::vector<double> ms;
    ms.reserve(kMeasuredFrames);
    engine::PhysicsWorld& physics = engine::PhysicsWorld::require(engine::Engine::instance());
    const std::uint64_t entersBefore = physics.enterCount();
    const std::uint64_t allocationsBefore = g_allocations.load(std::memory_order_relaxed);
    int allocatingFrames = 0;
    for (auto _ : state) {
        battle.census();
        const std::uint64_t allocatedBefore = g_allocations.load(std::memory_order_relaxed);
        GH_COUNT_FRAME();
        const auto start = std::chrono::steady_clock::now();
        battle.frame();
        const auto end = std::chrono::steady_clock::now();
        GH_COUNT_FRAME();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        if (g_allocations.load(std::memory_order_relaxed) != allocatedBefore) ++allocatingFrames;
    }
    const std::uint64_t allocations = g_allocations.load(std::memory_order_relaxed) - allocationsBefore;
    const std::uint64_t enters = physics.enterCount() - entersBefore;
    double total = 0;
    for (double m : ms) total += m;
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * static_cast<double>(ms.size())))]; };
    const double mean = total / static_cast<double>(ms.size());
    state.counters["ms_median"] = at(0.5);
    state.counters["ms_p95"] = at(0.95);
    state.counters["fps"] = 1000.0 / mean;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(ms.size());
    // The frames that allocated at all: a pool reaching a new peak instantiates a template (about
    // a hundred allocations at once) now and then; a steady frame allocates nothing.
    state.counters["alloc_frames"] = allocatingFrames;
    state.counters["x_realtime"] = (1000.0 * kFrame) / mean;
    state.counters["hits/frame"] = static_cast<double>(enters) / static_cast<double>(ms.size());
    state.counters["us/hit"] = enters ? 1000.0 * total / static_cast<double>(enters) : 0.0;
    state.counters["monsters"] = static_cast<double>(battle.monsters());
    state.counters["arrows"] = static_cast<double>(battle.arrows());
    state.counters["zones"] = static_cast<double>(battle.zones());
    state.counters["drops"] = static_cast<double>(battle.drops());
    // What animates besides them: damage numbers and hit effects in flight, and every clip
    // animator the frame advances.
    state.counters["numbers"] = static_cast<double>(GameScene::current()->numList.size());
    state.counters["effects"] = static_cast<double>(GameScene::current()->unitList.size());
    if (auto* tweens = engine::Engine::instance().subsystem<engine::TweenSystem>())
        state.counters["animators"] = static_cast<double>(tweens->animatorCount());
    // Box2D's live contacts (with box2d:1, the standing sensor pairs of zones and fighters
    // included) and broad-phase proxies, the colliders of the world's own query and the pairs it
    // found touching in the last step (with box2d:0, where the standing pairs are): how the
    // physics load grows with the field. All fields share one map, so a fuller field is a denser
    // one: four times the monsters and bullets give about eight times the touching pairs.
    b2World& world = physics.box2d();
    state.counters["contacts"] = static_cast<double>(world.GetContactCount());
    state.counters["proxies"] = static_cast<double>(world.GetProxyCount());
    state.counters["queried"] = static_cast<double>(physics.queryColliderCount());
    state.counters["pairs"] = static_cast<double>(physics.overlapCount());
    state.counters["large_pages_mb"] = largePagesMiB();
}

}  // namespace

// monsters / bullets / drops / warm-up frames / bullets as Box2D fixtures (1) or queried (0)
BENCHMARK(BM_BattleFrame)
    ->ArgNames({"monsters", "bullets", "drops", "warmup", "box2d"})
    ->ArgsProduct({{50}, {250}, {0}, {kWarmUpFrames}, {0, 1}})
    ->ArgsProduct({{75}, {1000}, {300}, {kWarmUpFrames}, {0, 1}})
    ->ArgsProduct({{100}, {1000}, {0}, {kWarmUpFrames}, {0, 1}})
    ->Args({300, 4000, 1200, kWarmUpFrames, 0})
    ->Args({300, 4000, 1200, kShortWarmUpFrames, 1})
    ->Args({0, 0, 300, kWarmUpFrames, 0})  // the drops alone
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
