/*
 * Prepares what has to be in place before the root is created: the component types by name, the
 * hook that starts the game, and the hooks through which the battle reaches the platform and
 * screen code. Nothing here needs a manager yet; the hooks look the managers up when they are
 * called.
 */
#include "start/GameComponents.h"

#include "app/Game.h"
#include "app/Root.h"
#include "app/timer/TimerComponent.h"
#include "app/ui/BaseLayer.h"
#include "app/ui/Dialog.h"
#include "app/ui/Tip.h"
#include "app/unit/BaseMod.h"
#include "app/unit/BaseUnit.h"
#include "app/unit/PageMod.h"
#include "app/util/FPSDisplay.h"
#include "battle/BattleComponents.h"
#include "battle/BattleServices.h"
#include "data/player/DataMgr.h"
#include "data/player/ModAdvData.h"
#include "data/tables/progress/TStage.h"
#include "engine/assets/ComponentRegistry.h"
#include "app/tags/TLog.h"
#include "app/tags/TState.h"
#include "data/player/LogData.h"
#include "platform/LogMgr.h"
#include "platform/PlatformComponents.h"
#include "screens/ScreenPlatform.h"
#include "screens/ScreenTool.h"
#include "screens/ScreenComponents.h"
#include "start/LoadScene.h"
#include "start/LogoScene.h"

void registerGameComponents(engine::ComponentRegistry& registry) {
    // Only stored here. Game::init creates the managers later, when the root calls the hook and
    // passes itself.
    Root::startGame = [](Root& root) { Game::init(&root); };
    registry.add<Root>("Root");
    registry.add<TimerComponent>("TimerComponent");
    registry.add<LogoScene>("LogoScene");
    registry.add<LoadScene>("LoadScene");
    registry.add<BaseLayer>("BaseLayer");
    registry.add<Tip>("Tip");
    registry.add<Dialog>("Dialog");
    registry.add<BaseUnit>("BaseUnit");
    registry.add<BaseMod>("BaseMod");
    registry.add<PageMod>("PageMod");
    registry.add<FPSDisplay>("FPSDisplay");
    registerBattleComponents(registry);
    registerPlatformComponents(registry);
    registerScreenComponents(registry);
    wireBattleServices();
}

void wireBattleServices() {
    // The battle knows just these function slots, so it needs no include of the screens or
    // platform code.
    BattleServices::adsPlayHook = [](const std::string& tag) { ScreenPlatform::adsPlay(tag); };
    BattleServices::watchAdsHook = [](const std::string& tag, const std::string& state) { ScreenTool::sendWatchAds(tag, state); };
    BattleServices::quitBattleHook = [] {
        // The hook may run while some managers or data do not exist; the record is then dropped
        // without a message.
        if (!Game::dataMgr || !Game::dataMgr->gameData || !Game::dataMgr->nativeData || !Game::logMgr) return;
        const GameData& run = *Game::dataMgr->gameData;
        const int hero = Game::dataMgr->nativeData->nowHero;
        // Stage and tower runs are the two types recorded as broken; a run of another type sends
        // nothing.
        if (run.type == eGameType::stage) {
            // Missing adventure data is logged as stage 0, and missing stage data as an empty
            // name, so the record still goes out.
            const int stage = Game::dataMgr->modAdvData ? Game::dataMgr->modAdvData->nowStage : 0;
            Game::logMgr->sendLog(LogStageBattleData::create(TLog::stageBattle, stage, run.stageData ? run.stageData->name : std::string(),
                                                             hero, TState::broken));
        } else if (run.type == eGameType::tower) {
            Game::logMgr->sendLog(LogTowerBattleData::create(TLog::towerBattle, hero, TState::broken));
        }
    };
}
