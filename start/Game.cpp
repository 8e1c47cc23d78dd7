#include "app/Game.h"

#include <string_view>

#include "app/Root.h"
#include "app/audio/AudioMgr.h"
#include "app/event/EventMgr.h"
#include "app/res/ResMgr.h"
#include "app/scene/BaseScene.h"
#include "app/scene/SceneMgr.h"
#include "app/timer/TimerComponent.h"
#include "app/ui/UIMgr.h"
#include "app/unit/BaseUnit.h"
#include "app/unit/UnitMgr.h"
#include "data/player/DataMgr.h"
#include "data/player/ModRoleData.h"
#include "data/player/RuleHelpers.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "platform/LogMgr.h"
#include "platform/NetMgr.h"
#include "platform/PlatMgr.h"
#include "platform/SDKMgr.h"
#include "start/GameMgr.h"
#include "start/RootSteps.h"

namespace {

// Constructs the manager, stores it in its field, then runs its init.
template <class T, class Init>
void make(ManagerPtr<T>& field, std::string_view name, Init init) {
    field = Game::create<T>();
    init(*field);
    engine::Log::info("Game.init: " + std::string(name) + " ready");
}

template <class T>
void release(ManagerPtr<T>& field) {
    field.reset();
}

}  // namespace

void Game::init(Root* theRoot) {
    root = theRoot;
    timer = theRoot ? theRoot->object().getComponent<TimerComponent>() : nullptr;
    if (theRoot) registerRootSteps(*theRoot);
    make(evnetMgr, "EventMgr", [](EventMgr& m) { m.init(); });
    make(netMgr, "NetMgr", [](NetMgr& m) { m.Init(); });
    make(dataMgr, "DataMgr", [](DataMgr& m) { m.Init(); });
    // The server time (and the white list) once the player data can take the replies.
    netMgr->startServerRequests();
    make(logMgr, "LogMgr", [](LogMgr& m) { m.Init(); });
    // The player-data rules send their telemetry records through this one sink.
    RuleHelpers::installLogSink([](std::shared_ptr<LogData> data) { logMgr->sendLog(std::move(data)); });
    make(resMgr, "ResMgr", [](ResMgr& m) { m.init(); });
    make(audioMgr, "AudioMgr", [](AudioMgr& m) { m.init(); });
    // The player's volumes as the save record holds them; the settings layer gives later ones.
    audioMgr->setEffectVolume(dataMgr->nativeData->effectVolume);
    audioMgr->setMusicVolume(dataMgr->nativeData->musicVolume);
    make(sceneMgr, "SceneMgr", [](SceneMgr& m) { m.init(); });
    make(unitMgr, "UnitMgr", [](UnitMgr& m) { m.init(); });
    make(gameMgr, "GameMgr", [](GameMgr& m) { m.init(); });
    make(platMgr, "PlatMgr", [](PlatMgr& m) { m.init(); });
    // From here an error of the run is reported: the sender and what it reads exist.
    if (theRoot) installErrorReporter(*theRoot);
    make(uiMgr, "UIMgr", [](UIMgr& m) { m.init(); });
    // The role rules report the one-key merge as a tip.
    ModRoleData::showTip = [](const std::string& tip) {
        if (uiMgr) uiMgr->showTip(tip);
    };
    make(sdkMgr, "SDKMgr", [](SDKMgr& m) { m.Init(); });
    gameMgr->start();
}

void Game::shutdown() {
    if (Root* r = root.get()) r->clearStartUpHooks();
    // The scene settles what it owes the player, and the record is written once more: the last
    // frame's save came before that.
    if (sceneMgr)
        if (BaseScene* scene = sceneMgr->currentScene()) scene->onQuit();
    if (NativeData::isSave && dataMgr && dataMgr->nativeData) dataMgr->nativeData->saveData();
    release(sdkMgr);
    ModRoleData::showTip = nullptr;
    release(uiMgr);
    release(platMgr);
    release(gameMgr);
    release(unitMgr);
    release(sceneMgr);
    release(audioMgr);
    release(resMgr);
    RuleHelpers::installLogSink(nullptr);
    release(logMgr);
    release(dataMgr);
    release(netMgr);
    release(evnetMgr);
    root.reset();
    timer.reset();
    mainScene.reset();
    gameScene.reset();
    BaseUnit::recyclePool = ItemRecyclePool{};
}
