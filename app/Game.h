#pragma once

#include <memory>
#include <utility>

#include "engine/core/Ref.h"

class Root;
class TimerComponent;
class EventMgr;
class NetMgr;
class DataMgr;
class LogMgr;
class ResMgr;
class AudioMgr;
class SceneMgr;
class UnitMgr;
class GameMgr;
class PlatMgr;
class UIMgr;
class SDKMgr;
class MainScene;
class GameScene;

// How Game owns a manager: a std::unique_ptr whose deleter is fixed where the manager is made
// (Game::create), so that this header, and every layer that finds the managers through it, need
// not see the managers' classes.
template <class T>
struct ManagerDelete {
    void (*destroy)(T*) = nullptr;
    void operator()(T* manager) const {
        if (destroy) destroy(manager);
    }
};
template <class T>
using ManagerPtr = std::unique_ptr<T, ManagerDelete<T>>;

// The static service locator of the game: the root component, the timer host, the one instance
// of every manager, and the main and battle scenes that initialised last. Never instantiated.
//
// Game owns the managers: Game::init (in start/) creates each once, in a fixed order, and they
// live until the run ends (Game::shutdown frees them, for tests and a clean exit). The scene
// fields do not own their scenes and read null once the scene is gone.
//
// The one null-check policy: after Game::init every manager exists for the rest of the run, so
// code that runs in the game (scenes, layers, units, rules, platform services, timers and
// events they start) uses Game's managers without testing them. Only code that can run before
// Game::init has finished, or after Game::shutdown, tests the manager it needs: the root's log
// listener and per-frame steps, the player data's start-up and the rules it runs, the platform
// services' answers that may arrive after the end of a run. Tests build every manager the code
// under test reaches.
class Game {
public:
    // Called once, by the root's first-frame hook: stores the root and its timer component, then
    // creates and initialises every manager in the start-up order (EventMgr, NetMgr, DataMgr,
    // LogMgr, ResMgr, AudioMgr, SceneMgr, UnitMgr, GameMgr, PlatMgr, UIMgr, SDKMgr), each init
    // seeing only the managers made before it, and last asks GameMgr to open the logo scene.
    // A failing init stops the start-up there: the managers after it are not made.
    static void init(Root* root);
    // Frees the managers in reverse order and clears every field (tests, and the end of a run).
    static void shutdown();

    // A manager as Game owns it (the start-up, and tests that build managers of their own).
    template <class T, class... Args>
    static ManagerPtr<T> create(Args&&... args) {
        return ManagerPtr<T>(new T(std::forward<Args>(args)...), ManagerDelete<T>{[](T* manager) { delete manager; }});
    }

    static inline engine::Ref<Root> root;
    static inline ManagerPtr<NetMgr> netMgr;
    static inline ManagerPtr<DataMgr> dataMgr;
    static inline ManagerPtr<GameMgr> gameMgr;
    static inline ManagerPtr<EventMgr> evnetMgr;
    static inline ManagerPtr<SceneMgr> sceneMgr;
    static inline ManagerPtr<UnitMgr> unitMgr;
    static inline ManagerPtr<AudioMgr> audioMgr;
    static inline ManagerPtr<ResMgr> resMgr;
    static inline ManagerPtr<PlatMgr> platMgr;
    static inline ManagerPtr<SDKMgr> sdkMgr;
    static inline ManagerPtr<LogMgr> logMgr;
    static inline ManagerPtr<UIMgr> uiMgr;
    static inline engine::Ref<TimerComponent> timer;
    static inline engine::Ref<MainScene> mainScene;
    static inline engine::Ref<GameScene> gameScene;
};
