/*
 * Stores the player's choice of control mode, has the hero rebuild its actions and closes the
 * layer.
 */
#include "battle/layer/CtrlLayer.h"

#include "app/Game.h"
#include "app/ui/UIMgr.h"
#include "battle/fighter/HeroUnit.h"
#include "battle/scene/GameScene.h"
#include "data/player/DataMgr.h"

CtrlLayer::CtrlLayer() {
    // Anything but an explicit true counts as false.
    bindMethod("onButtonClicked", [this](const engine::MethodArg& arg) { onButtonClicked(arg.is_boolean() && arg.get<bool>()); });
}

void CtrlLayer::onButtonClicked(bool isMove) {
    if (Game::dataMgr->nativeData) {
        Game::dataMgr->nativeData->moveAttack = isMove;
        NativeData::isSave = true;
    }
    // Runs after moveAttack is written, so the rebuilt actions can follow the new mode.
    if (GameScene* scene = GameScene::current())
        if (HeroUnit* hero = scene->hero.get()) hero->InitActionList();
    Game::uiMgr->closeLayer(this);
}
