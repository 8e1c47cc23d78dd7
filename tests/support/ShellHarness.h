#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/Game.h"
#include "app/Root.h"
#include "app/scene/BaseScene.h"
#include "app/scene/SceneMgr.h"
#include "app/timer/TimerComponent.h"
#include "data/player/NativeData.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/settings/Settings.h"
#include "engine/testing/Driver.h"
#include "start/GameComponents.h"

// A scene that is ready at once and writes its hooks to a shared journal ("Name hook").
struct StandInScene : BaseScene {
    static inline std::vector<std::string> journal;
    bool readyAtOnce = true;
    bool failsInInit = false;  // throws from its start before it is ready
    callback ready;

    void init(callback call) override {
        note("init");
        if (failsInInit) throw std::runtime_error("the stand-in scene's start failed");
        ready = call;
        if (readyAtOnce) call();
    }
    void onEnterStart() override {
        note("onEnterStart");
        BaseScene::onEnterStart();
    }
    void onEnterEnd() override { note("onEnterEnd"); }
    void onExitStart() override {
        note("onExitStart");
        BaseScene::onExitStart();
    }
    void onExitEnd() override {
        note("onExitEnd");
        BaseScene::onExitEnd();
    }
    void readFields(engine::FieldReader& r) override {
        r.read("readyAtOnce", readyAtOnce);
        r.read("failsInInit", failsInInit);
    }
    std::string_view typeName() const override { return "StandInScene"; }

    void note(const std::string& hook) { journal.push_back(object().name() + " " + hook); }
};

// The scene templates a test adds: each a canvas with a StandInScene on it.
inline nlohmann::json standInSceneTemplate(bool readyAtOnce = true) {
    return {{"components", {{{"type", "StandInScene"}, {"readyAtOnce", readyAtOnce}}, {{"type", "Canvas"}}}}};
}

// The whole game started headless from the project's root template. The main and battle
// scenes are stand-ins unless a test asks for the real ones. The save record lives in a fresh
// directory of its own. Game is shut down before the engine.
struct HarnessScenes {
    bool realMainScene = false;
    bool realBattleScene = false;
};

class ShellHarness {
public:
    explicit ShellHarness(engine::testing::DriverOptions options = {}, HarnessScenes scenes = {})
        : driver(prepare(options)) {
        if (!scenes.realMainScene) driver.catalogue().addTemplate("MainScene", standInSceneTemplate());
        if (!scenes.realBattleScene) driver.catalogue().addTemplate("GameScene", standInSceneTemplate());
    }
    ~ShellHarness() {
        Game::shutdown();
        NativeData::isSave = false;
        std::error_code ignored;
        std::filesystem::remove_all(saveDir_, ignored);
    }

    // The root object, made as the program makes it (its first-frame hook starts the game).
    Root& spawnRoot() {
        engine::Object* object = driver.spawn("Root");
        return *object->getComponent<Root>();
    }
    std::string currentScene() const {
        BaseScene* scene = Game::sceneMgr ? Game::sceneMgr->currentScene() : nullptr;
        return scene ? scene->sceneTag : "";
    }
    engine::RecordingAudioBackend& sound() { return *driver.subsystems().audio->recorder(); }
    // The one-shot clips heard so far, in order.
    std::vector<std::string> oneShots() {
        std::vector<std::string> names;
        for (const auto& r : sound().records(engine::AudioOp::OneShot)) names.push_back(r.clip);
        return names;
    }

    engine::testing::Driver driver;

private:
    std::filesystem::path saveDir_ = freshSaveDir();
    static std::filesystem::path freshSaveDir() {
        static std::atomic<int> count{0};
        auto dir = std::filesystem::temp_directory_path() /
                   ("glimmerhold-shell-" + std::to_string(getpid()) + "-" + std::to_string(count++));
        std::filesystem::remove_all(dir);
        engine::settings().set("saveDir", dir.string());
        return dir;
    }
    static engine::testing::DriverOptions prepare(engine::testing::DriverOptions options) {
        engine::Log::setEcho(false);
        engine::Log::clearEntries();
        StandInScene::journal.clear();
        NativeData::isSave = false;
        registerGameComponents(engine::ComponentRegistry::global());
        engine::ComponentRegistry::global().add<StandInScene>("StandInScene");
        return options;
    }
};

// The log's entries of one kind, oldest first.
inline std::vector<std::string> logged(engine::LogKind kind) {
    std::vector<std::string> out;
    for (const auto& e : engine::Log::entries())
        if (e.kind == kind) out.push_back(e.message);
    return out;
}

// The root template with its Root component switched off (so nothing starts by itself) and the
// managers a test asks for, each made and initialised as Game::init would.
class MiniShell {
public:
    explicit MiniShell(engine::testing::DriverOptions options = {}) : harness_(options) {
        engine::Object* object = harness_.driver.spawn("Root");
        root = object->getComponent<Root>();
        root->setEnabled(false);
        Game::root = root;
        Game::timer = object->getComponent<TimerComponent>();
    }

    template <class T>
    T& make(ManagerPtr<T>& field) {
        field = Game::create<T>();
        if constexpr (requires(T& t) { t.init(); }) field->init();
        else field->Init();
        return *field;
    }
    // Loads an asset into ResMgr's cache at once (ResMgr must exist).
    template <class Load>
    void cache(Load load) {
        auto& loader = harness_.driver.loader();
        auto mode = loader.mode();
        loader.setMode(engine::LoadMode::Immediate);
        load();
        loader.setMode(mode);
    }

    engine::testing::Driver& driver() { return harness_.driver; }
    ShellHarness& harness() { return harness_; }
    Root* root = nullptr;

private:
    ShellHarness harness_;
};
