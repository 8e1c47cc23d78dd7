#pragma once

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

// The static service locator of the game: the root component, the timer host, the one instance
// of every manager, and the main and battle scenes that initialised last. Never instantiated.
//
// Game owns the managers: Game::init creates each once, in a fixed order, and they live until
// the process ends (Game::shutdown frees them, for tests and a clean exit). The scene fields do
// not own their scenes and read null once the scene is gone.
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

    static inline engine::Ref<Root> root;
    static inline NetMgr* netMgr = nullptr;
    static inline DataMgr* dataMgr = nullptr;
    static inline GameMgr* gameMgr = nullptr;
    static inline EventMgr* evnetMgr = nullptr;
    static inline SceneMgr* sceneMgr = nullptr;
    static inline UnitMgr* unitMgr = nullptr;
    static inline AudioMgr* audioMgr = nullptr;
    static inline ResMgr* resMgr = nullptr;
    static inline PlatMgr* platMgr = nullptr;
    static inline SDKMgr* sdkMgr = nullptr;
    static inline LogMgr* logMgr = nullptr;
    static inline UIMgr* uiMgr = nullptr;
    static inline engine::Ref<TimerComponent> timer;
    static inline engine::Ref<MainScene> mainScene;
    static inline engine::Ref<GameScene> gameScene;
};
