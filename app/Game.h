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
