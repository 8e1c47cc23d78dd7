/*
 * Brings the game's managers up at the start of a run and takes them down at its end. The helpers
 * make and release each handle one static field of Game, while init and shutdown fix the order in
 * which they are applied. Managers reach each other through those fields, so an init may use only
 * what stands above it in the list.
 */
#include "app/Game.h"

#include <string_view>

#include "app/GameMgr.h"
#include "app/Root.h"
#include "app/audio/AudioMgr.h"
#include "app/event/EventMgr.h"
#include "app/res/ResMgr.h"
#include "app/scene/SceneMgr.h"
#include "app/timer/TimerComponent.h"
#include "app/ui/UIMgr.h"
#include "app/unit/BaseUnit.h"
#include "app/unit/UnitMgr.h"
#include "data/player/DataMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "platform/LogMgr.h"
#include "platform/NetMgr.h"
#include "platform/PlatMgr.h"
#include "platform/SDKMgr.h"

namespace {

// Constructs the manager, stores it in its field, then runs its init.
template <class T, class Init>
void make(T*& field, std::string_view name, Init init) {
    field = new T();
    init(*field);
    engine::Log::info("Game.init: " + std::string(name) + " ready");
}

template <class T>
void release(T*& field) {
    delete field;
    field = nullptr;
}

}  // namespace

void Game::init(Root* theRoot) {
    // Set before any manager, because AudioMgr::init adds its two sources to this root's object.
    root = theRoot;
    // Root::onCreate adds this component before Root::start runs the start-up; a null root leaves
    // the timer null too.
    timer = theRoot ? theRoot->object().getComponent<TimerComponent>() : nullptr;
    make(evnetMgr, "EventMgr", [](EventMgr& m) { m.init(); });
    make(netMgr, "NetMgr", [](NetMgr& m) { m.Init(); });
    make(dataMgr, "DataMgr", [](DataMgr& m) { m.Init(); });
    make(logMgr, "LogMgr", [](LogMgr& m) { m.Init(); });
    make(resMgr, "ResMgr", [](ResMgr& m) { m.init(); });
    make(audioMgr, "AudioMgr", [](AudioMgr& m) { m.init(); });
    make(sceneMgr, "SceneMgr", [](SceneMgr& m) { m.init(); });
    make(unitMgr, "UnitMgr", [](UnitMgr& m) { m.init(); });
    make(gameMgr, "GameMgr", [](GameMgr& m) { m.init(); });
    make(platMgr, "PlatMgr", [](PlatMgr& m) { m.init(); });
    make(uiMgr, "UIMgr", [](UIMgr& m) { m.init(); });
    make(sdkMgr, "SDKMgr", [](SDKMgr& m) { m.Init(); });
    // Waits until UIMgr and SDKMgr exist, as they are made after GameMgr itself.
    gameMgr->start();
}

void Game::shutdown() {
    release(sdkMgr);
    release(uiMgr);
    release(platMgr);
    release(gameMgr);
    release(unitMgr);
    release(sceneMgr);
    release(audioMgr);
    release(resMgr);
    release(logMgr);
    release(dataMgr);
    release(netMgr);
    release(evnetMgr);
    root.reset();
    timer.reset();
    mainScene.reset();
    gameScene.reset();
    // The pool is a static of BaseUnit, not a field of Game, so it needs its own reset to start
    // the next run empty.
    BaseUnit::recyclePool = ItemRecyclePool{};
}
