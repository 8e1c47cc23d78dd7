// Cost of one simulated battle frame (1/60 s, headless) as the field fills up: the whole game
// started as for a new player, who goes straight into the first stage battle; then the wave is
// replaced by N monsters that cannot die (so the count holds) chasing and attacking an
// invincible hero, and the bullets are topped up to M every frame: half the hero's arrows that
// hit a monster and leave, half standing trap zones that hit everyone inside every 0.5 s. Each
// iteration is one engine frame: physics steps with contacts and hits, every fighter's action
// step, bullets, emitters, timers and the scene's bookkeeping.

#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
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
#include "battle/scene/GameScene.h"
#include "data/player/AddMonsterData.h"
#include "data/player/BulletData.h"
#include "data/player/DataMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/settings/Settings.h"
#include "engine/testing/Driver.h"
#include "start/GameComponents.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Battle {
public:
    Battle(int monsters, int bullets) : bullets_(bullets), saveDir_(freshDir()) {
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
        topUp();
        driver_->step(kFrame);
    }
    std::size_t monsters() const { return GameScene::current()->monsterList.size(); }
    std::size_t bullets() const { return GameScene::current()->bulletList.size(); }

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
    int zones_ = 0;
    std::filesystem::path saveDir_;
    std::unique_ptr<engine::testing::Driver> driver_;
};

void BM_BattleFrame(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) battle.frame();
    state.counters["monsters"] = static_cast<double>(battle.monsters());
    state.counters["bullets"] = static_cast<double>(battle.bullets());
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_BattleFrame)
    ->ArgNames({"monsters", "bullets"})
    ->Args({50, 250})
    ->Args({50, 1000})
    ->Args({100, 250})
    ->Args({100, 500})
    ->Args({100, 1000})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

BENCHMARK_MAIN();
