// The single long frames a player meets: the whole game run headless as a player plays it, from
// start-up through a first battle, the pages of the main screen, a tower floor and the late waves
// of an endless run, with every engine frame timed on its own. A steady crowded frame costs well
// under a millisecond (bench_battle_frame); what a player sees as a stutter is the one frame in
// which something happens for the first time or all at once. A phone must hold 16.7 ms a frame;
// on this desktop anything over about 8 ms is worth a look.
//
// The session is one fixed script: a fixed seed, a fixed save folder made fresh, and a fixed
// number of frames for every wait (steps until something shows, bounded, never a count chosen
// by the clock). The player is a returning one (has fought before), so the login leads to the
// main screen. Where a battle would take minutes of play, the script does what the battle tests
// do: the monsters are brought down to 1 hp (one hit kills) and the hero is made invincible with
// the developer switch; until the first wave is cleared they are left whole, so the first hits,
// numbers, effects and drops come as they come to a player.
//
// Printed per phase: the frame count, the median and the longest frame, and which frame that was
// (its number in the phase, and what happened in it when the script knows: "tap", "first damage
// number", ...). Then the frames over 8 ms or over five times their phase's median, each with its
// phase. A tap's frame is timed with the driver's look-up of the widget (a few microseconds).
//
// Nothing is drawn (the frames' render phase is skipped headless), so the first drawing of a text
// or a sprite is not in these figures. Drawing every frame into the driver's offscreen picture
// (SDL's software renderer, 360 x 640) was tried: it costs 8-15 ms a frame by itself, which a
// phone's GPU would not, and makes the run take minutes, so it is left out. What it showed, for
// the record: the battle's first drawn frame (entering, frame 22) takes about 25 ms more than the
// frames around it, the main screen's first two about 35 and 20 ms more, and a first damage
// number about 1.5 ms more.
//
// Frames over five times their phase's median are listed only when they take over 1 ms. The
// thread's CPU time is printed beside the wall time: a frame whose wall time is far above its
// CPU time waited, for the disk (the save store's commit) or for the system (on a loaded
// machine a thread that blocks waits to be scheduled again). The same script does the same work
// on every run, so a long frame that moves from run to run is the machine's, not the game's.
//
// To see where a long frame goes: perf record -e cpu-clock -g build/default/bench/bench_hitches,
// or Callgrind with GH_HITCH_FRAME=<phase>:<frame> to collect that one frame only:
//   GH_HITCH_FRAME='battle 1: enter:3' valgrind --tool=callgrind --collect-atstart=no
//       build/default/bench/bench_hitches

#include <benchmark/benchmark.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define GH_TOGGLE_COLLECT() CALLGRIND_TOGGLE_COLLECT
#else
#define GH_TOGGLE_COLLECT() ((void)0)
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/Game.h"
#include "app/Root.h"
#include "app/scene/BaseScene.h"
#include "app/scene/SceneMgr.h"
#include "app/tags/TCamp.h"
#include "app/tags/TLayer.h"
#include "app/tags/TScene.h"
#include "app/ui/UIMgr.h"
#include "battle/bullet/BulletUnit.h"
#include "battle/effect/EffectUnit.h"
#include "battle/fighter/HeroUnit.h"
#include "battle/fighter/MonsterUnit.h"
#include "battle/scene/GameScene.h"
#include "data/player/BulletData.h"
#include "data/player/DataMgr.h"
#include "data/player/GameData.h"
#include "data/player/ItemData.h"
#include "data/player/ModRoleData.h"
#include "data/player/NativeData.h"
#include "data/player/WaveData.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Random.h"
#include "engine/settings/Settings.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Image.h"
#include "screens/challenge/ChaMod.h"
#include "screens/challenge/ChallengeUnit.h"
#include "screens/main/MainScene.h"
#include "start/GameComponents.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string kMain = "Root/MainScene/";
const std::string kUi = "Root/UIRoot/";
constexpr double kHitchMs = 8.0;
constexpr double kHitchOverMedian = 5.0;

struct Frame {
    double ms = 0;
    double cpuMs = 0;  // of this thread: what the wall time holds beyond it went to waiting (a disk, the system)
    std::string what;  // what the script knows happened in it ("" for an ordinary frame)
};

struct Phase {
    std::string name;
    std::vector<Frame> frames;
    double median() const {
        std::vector<double> ms;
        for (const Frame& f : frames) ms.push_back(f.ms);
        if (ms.empty()) return 0;
        std::nth_element(ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(ms.size() / 2), ms.end());
        return ms[ms.size() / 2];
    }
    std::size_t longest() const {
        std::size_t at = 0;
        for (std::size_t i = 1; i < frames.size(); ++i)
            if (frames[i].ms > frames[at].ms) at = i;
        return at;
    }
};

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

class Session {
public:
    Session() : saveDir_(freshDir()) {
        engine::Log::setEcho(false);
        engine::Random::seedShared(20260302);
        registerGameComponents(engine::ComponentRegistry::global());
        driver_ = std::make_unique<engine::testing::Driver>();
        if (const char* at = std::getenv("GH_HITCH_FRAME")) collectFrame_ = at;
    }
    ~Session() {
        driver_.reset();
        Game::shutdown();
        NativeData::isSave = false;
        std::error_code ignored;
        std::filesystem::remove_all(saveDir_, ignored);
    }

    void play() {
        startUp();
        firstBattle();
        pages();
        towerFloor();
        endlessRun();
    }
    const std::vector<Phase>& phases() const { return phases_; }

private:
    engine::testing::Driver& d() { return *driver_; }

    // --- Timing ----------------------------------------------------------------------------------
    void begin(const std::string& name) { phases_.push_back({name, {}}); }
    template <class F>
    auto timed(const std::string& what, F&& work) {
        Phase& phase = phases_.back();
        const bool collect = collectFrame_ == phase.name + ":" + std::to_string(phase.frames.size());
        if (collect) GH_TOGGLE_COLLECT();
        const auto start = Clock::now();
        struct Stop {
            Session& s;
            Clock::time_point start;
            double cpuStart;
            std::string what;
            bool collect;
            ~Stop() {
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                const double cpuMs = threadCpuMs() - cpuStart;
                if (collect) GH_TOGGLE_COLLECT();
                s.phases_.back().frames.push_back({ms, cpuMs, what});
            }
        } stop{*this, start, threadCpuMs(), what, collect};
        return work();
    }
    void step(const std::string& what = "") {
        timed(what, [&] { d().step(); });
        noteFirsts();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    // Steps until `done` holds (checked before each frame), with `eachFrame` before every frame.
    void until(const std::function<bool()>& done, int maxFrames, const char* what,
               const std::function<void()>& eachFrame = {}) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            if (eachFrame) eachFrame();
            step();
        }
        if (done()) return;
        std::string where;
        if (GameScene* scene = GameScene::current(); scene && Game::dataMgr->gameData && run().waveData)
            where = " (wave " + std::to_string(run().waveData->wave) + ", phase " +
                    std::to_string(static_cast<int>(scene->wavePhase())) + ")";
        throw std::runtime_error(std::string("the session stuck waiting for ") + what + " in '" + phases_.back().name + "'" + where);
    }
    void tap(const std::string& path) {
        auto result = timed("tap " + path.substr(path.rfind('/') + 1), [&] { return d().click(path); });
        noteFirsts();
        if (!result) throw std::runtime_error("tap " + path + ": " + result.error);
    }
    // Marks the frame in which a battle's first damage number, hit effect, drop or death came.
    void noteFirsts() {
        GameScene* scene = GameScene::current();
        if (!scene || phases_.back().frames.empty()) return;
        std::string& what = phases_.back().frames.back().what;
        auto mark = [&](bool now, bool& seen, const char* name) {
            if (!now || seen) return;
            seen = true;
            what += what.empty() ? name : std::string(", ") + name;
        };
        mark(!scene->monsterList.empty(), firsts_.monster, "first monster");
        mark(!scene->numList.empty(), firsts_.number, "first damage number");
        bool effect = false;
        for (const auto& unit : scene->unitList) effect = effect || dynamic_cast<EffectUnit*>(unit.get());
        mark(effect, firsts_.effect, "first effect");
        mark(!scene->dropList.empty(), firsts_.drop, "first drop");
        mark(scene->monsterList.size() < lastMonsters_ && firsts_.monster, firsts_.death, "first death");
        lastMonsters_ = scene->monsterList.size();
    }

    // --- What the player sees ---------------------------------------------------------------------
    static bool curtainLifted() {
        auto* curtain = Game::root && Game::root->curtain ? Game::root->curtain->getComponent<engine::Image>() : nullptr;
        return !curtain || !curtain->raycastTarget();
    }
    static std::string currentScene() {
        BaseScene* scene = Game::sceneMgr ? Game::sceneMgr->currentScene() : nullptr;
        return scene ? scene->sceneTag : "";
    }
    static bool mainReady() {
        return currentScene() == TScene::MainScene && !Game::sceneMgr->switching() && Game::mainScene && curtainLifted();
    }
    static bool battleReady() {
        return currentScene() == TScene::GameScene && !Game::sceneMgr->switching() && GameScene::current() &&
               GameScene::current()->hero && curtainLifted();
    }
    static bool layerOpen(const std::string& tag) { return Game::uiMgr && Game::uiMgr->checkActiveLayer(tag); }
    bool shown(const std::string& path) { return d().active(path).value_or(false); }
    static GameData& run() { return *Game::dataMgr->gameData; }
    static void weakenMonsters() {
        if (GameScene* s = GameScene::current())
            for (auto& m : s->monsterList)
                if (MonsterUnit* monster = m.get(); monster && monster->data && monster->data->nowHp > 1) monster->data->nowHp = 1;
    }
    // A layer's opening animation runs over the frames a player watches it (a second).
    void watchLayerOpen(const std::string& tag) {
        until([&] { return layerOpen(tag); }, 600, tag.c_str(), [] { weakenMonsters(); });
        steps(60);
    }
    void chooseSkill() {
        watchLayerOpen(TLayer::ChooseLayer);
        const std::string layer = kUi + TLayer::ChooseLayer + "/";
        tap(shown(layer + "GetAll") ? layer + "GetAll" : layer + "Cards/ChooseSkillUnit_0");
        steps(10);
    }

    // --- The script -------------------------------------------------------------------------------
    void startUp() {
        begin("start-up to main screen");
        Root* root = timed("spawn Root", [&] {
            engine::Object* object = d().spawn("Root");
            return object ? object->getComponent<Root>() : nullptr;
        });
        if (!root) throw std::runtime_error("the game's Root template was not found: are the assets where the build expects them?");
        root->pubChannel = EPubChannel::JiuYou;  // off the publisher's channel the login answers at once
        step();
        if (!Game::dataMgr) throw std::runtime_error("the player data did not start");
        NativeData& rec = *Game::dataMgr->nativeData;
        rec.advCount = 1;  // has fought before: the login leads to the main scene
        rec.powerNum = 200;
        Game::dataMgr->modRoleData->getItem(*ItemData::createEquip(11102, 2));  // for the equipment layer
        until(mainReady, 1200, "the main screen");
        begin("main screen idle");
        steps(120);
    }

    void firstBattle() {
        begin("battle 1: enter");
        tap(kMain + "Pages/Adventure/Normal/Begin");
        until(battleReady, 600, "the battle");
        begin("battle 1: control and first skill choice");
        for (int i = 0; i < 60 && !layerOpen(TLayer::CtrlLayer) && !layerOpen(TLayer::ChooseLayer); ++i) step();
        if (layerOpen(TLayer::CtrlLayer)) {
            steps(60);
            tap(kUi + TLayer::CtrlLayer + "/Stop");
        }
        Game::dataMgr->isHeroInvincible = true;
        chooseSkill();
        begin("battle 1: wave 1 comes");
        until([] { return GameScene::current()->wavePhase() == GameScene::WavePhase::fighting; }, 600, "the fight");
        // The player stands to shoot; the first hits, numbers, effects, drops and deaths come as
        // they come. After 20 s the monsters are brought down so the wave ends.
        begin("battle 1: wave 1 fight (first hits)");
        int frame = 0;
        until([] { return GameScene::current()->wavePhase() != GameScene::WavePhase::fighting; }, 60 * 60, "the wave's end",
              [&] { if (++frame > 60 * 20) weakenMonsters(); });
        begin("battle 1: waves 2-3");
        for (int wave = 2; wave <= 3 && !layerOpen(TLayer::EndLayer); ++wave) {
            chooseSkill();
            until([] { return GameScene::current()->wavePhase() == GameScene::WavePhase::cleared || layerOpen(TLayer::EndLayer); },
                  60 * 60, "the wave's end", [] { weakenMonsters(); });
        }
        begin("battle 1: the hero falls, result");
        Game::dataMgr->isHeroInvincible = false;
        until([] { return GameScene::current()->hero->isDie; }, 300, "the hero's fall", [&, n = 0]() mutable {
            if (n++ % 30 != 0) return;
            HeroUnit& hero = *GameScene::current()->hero;
            auto data = BulletData::create(16, hero.centerPos(), hero.centerPos(), {1, 0});
            data->setAttack(1e7f, 0.0f);
            data->setCamp(TCamp::monster);
            GameScene::current()->addBullet(data);
        });
        watchLayerOpen(TLayer::RelifeLayer);
        tap(kUi + TLayer::RelifeLayer + "/Giveup");
        watchLayerOpen(TLayer::EndLayer);
        begin("battle 1: back to main screen");
        tap(kUi + TLayer::EndLayer + "/Get");
        until(mainReady, 600, "the main screen");
        steps(60);
        firsts_ = {};
    }

    // Each page and the two layers of the role page, once for the first time, then again.
    void pages() {
        // The hero and equipment layers open from the role page, which is shown when they come.
        const std::vector<std::pair<std::string, std::function<void()>>> visits = {
            {"Role", [&] { openPage("Role"); }},
            {"Hero", [&] { openLayer(kMain + "Pages/Role/Hero/HeroBtn", TLayer::HeroLayer); }},
            {"Equipment", [&] { openLayer(kMain + "Pages/Role/Bags/EquipBag/Scroll/Content/BagUnit_0", TLayer::EquipLayer); }},
            {"Skill", [&] { openPage("Skill"); }},
            {"Shop", [&] { openPage("Shop"); }},
            {"Adventure", [&] { openPage("Adventure"); }},
            {"Challenge", [&] { openPage("Challenge"); }},
        };
        for (const char* round : {"first", "again"})
            for (const auto& [name, visit] : visits) {
                begin("page " + name + " (" + round + ")");
                visit();
            }
    }
    void openPage(const std::string& page) {
        tap(kMain + "Bottom/" + page + "Btn");
        steps(45);
    }
    void openLayer(const std::string& opener, const std::string& layer) {
        tap(opener);
        steps(45);
        if (!layerOpen(layer)) throw std::runtime_error(layer + " did not open");
        tap(kUi + layer + "/Close");
        steps(45);
    }

    // Plays on (monsters at 1 hp, each skill choice taken as it opens) until `done` or the
    // battle's end.
    void playUntil(const std::function<bool()>& done, const char* what) {
        for (int frame = 0; frame < 60 * 600 && !done() && !GameScene::current()->isEnd; ++frame) {
            if (layerOpen(TLayer::ChooseLayer)) {
                chooseSkill();
                continue;
            }
            weakenMonsters();
            step();
        }
        if (done() || GameScene::current()->isEnd) return;
        std::string layers;
        for (const auto& name : d().childNames(kUi, true)) layers += " " + name;
        throw std::runtime_error(std::string("the session stuck waiting for ") + what + " (wave " +
                                 std::to_string(run().waveData->wave) + ", phase " +
                                 std::to_string(static_cast<int>(GameScene::current()->wavePhase())) + ", time scale " +
                                 std::to_string(engine::Engine::instance().time().timeScale()) + ", shown:" + layers + ")");
    }

    void beginChallenge(int card) {
        openPage("Challenge");
        const auto& cards = dynamic_cast<ChaMod*>(Game::mainScene->page(EPageType::challenge))->chaList();
        tap(cards.items().at(static_cast<std::size_t>(card))->object().path() + "/Begin");
        until(battleReady, 600, "the battle");
    }

    void towerFloor() {
        begin("tower: enter");
        beginChallenge(0);
        begin("tower: floor");
        Game::dataMgr->isHeroInvincible = true;
        chooseSkill();
        playUntil([] { return false; }, "the floor's end");
        begin("tower: won, result, main screen");
        watchLayerOpen(TLayer::EndLayer);
        tap(kUi + TLayer::EndLayer + "/Get");
        until(mainReady, 600, "the main screen");
        steps(60);
    }

    void endlessRun() {
        begin("endless: enter");
        beginChallenge(1);
        Game::dataMgr->isHeroInvincible = true;
        for (int from = 1; from <= 21; from += 10) {
            begin("endless: waves " + std::to_string(from) + "-" + std::to_string(from + 9));
            playUntil([&] { return run().waveData->wave >= from + 10; }, "the next waves");
        }
        begin("endless: leave by pause");
        if (!GameScene::current()->isEnd) {
            tap("Root/GameScene/HUD/Pause");
            steps(45);
            tap(kUi + TLayer::PauseLayer + "/Back");
        } else {
            watchLayerOpen(TLayer::EndLayer);
            tap(kUi + TLayer::EndLayer + "/Get");
        }
        until(mainReady, 600, "the main screen");
        steps(60);
    }

    static std::filesystem::path freshDir() {
        auto dir = std::filesystem::temp_directory_path() / ("gh-bench-hitches-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        engine::settings().set("saveDir", dir.string());
        return dir;
    }

    struct Firsts {
        bool monster = false, number = false, effect = false, drop = false, death = false;
    };
    Firsts firsts_;
    std::size_t lastMonsters_ = 0;
    std::string collectFrame_;
    std::vector<Phase> phases_;
    std::filesystem::path saveDir_;
    std::unique_ptr<engine::testing::Driver> driver_;
};

void BM_Hitches(benchmark::State& state) {
    std::vector<Phase> phases;
    for (auto _ : state) {
        Session session;
        try {
            session.play();
        } catch (const std::exception& e) {  // the session (and its save folder) still goes
            state.SkipWithError(e.what());
            return;
        }
        phases = session.phases();
    }
    std::printf("\n%-44s %7s %9s %9s  %s\n", "phase", "frames", "median", "longest", "which frame");
    double worst = 0;
    int frames = 0, over8 = 0;
    for (const Phase& p : phases) {
        if (p.frames.empty()) continue;
        const std::size_t at = p.longest();
        std::printf("%-44s %7zu %7.3fms %7.3fms  #%zu %s\n", p.name.c_str(), p.frames.size(), p.median(), p.frames[at].ms, at,
                    p.frames[at].what.c_str());
        worst = std::max(worst, p.frames[at].ms);
        frames += static_cast<int>(p.frames.size());
    }
    std::printf("\nframes over %.0f ms or over %.0fx their phase's median:\n", kHitchMs, kHitchOverMedian);
    for (const Phase& p : phases) {
        const double median = p.median();
        for (std::size_t i = 0; i < p.frames.size(); ++i) {
            const Frame& f = p.frames[i];
            if (f.ms > kHitchMs) ++over8;
            if (f.ms > kHitchMs || (f.ms > kHitchOverMedian * median && f.ms > 1.0))
                std::printf("  %8.3fms (cpu %7.3fms)  %-44s #%zu %s\n", f.ms, f.cpuMs, p.name.c_str(), i, f.what.c_str());
        }
    }
    std::printf("\nthe frames of firsts in a battle:\n");
    for (const Phase& p : phases)
        for (std::size_t i = 0; i < p.frames.size(); ++i)
            if (p.frames[i].what.find("first") != std::string::npos)
                std::printf("  %8.3fms (cpu %7.3fms)  %-44s #%zu %s\n", p.frames[i].ms, p.frames[i].cpuMs, p.name.c_str(), i,
                            p.frames[i].what.c_str());
    std::printf("\n");
    state.counters["frames"] = frames;
    state.counters["worst_ms"] = worst;
    state.counters["over_8ms"] = over8;
}

}  // namespace

BENCHMARK(BM_Hitches)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
