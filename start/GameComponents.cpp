#include "start/GameComponents.h"

#include "app/Root.h"
#include "app/Game.h"
#include "app/timer/TimerComponent.h"
#include "app/ui/BaseLayer.h"
#include "app/ui/Dialog.h"
#include "app/ui/Tip.h"
#include "app/unit/BaseMod.h"
#include "app/unit/BaseUnit.h"
#include "app/unit/PageMod.h"
#include "app/util/FPSDisplay.h"
#include "battle/BattleComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "platform/PlatformComponents.h"
#include "screens/ScreenComponents.h"
#include "start/LoadScene.h"
#include "start/LogoScene.h"

void registerGameComponents(engine::ComponentRegistry& registry) {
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
}
