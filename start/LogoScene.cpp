/*
 * Asks for the loading scene after a one-second countdown and, in the same init, hands the
 * start-up asset names to the resource manager.
 */
#include "start/LogoScene.h"

#include "app/Game.h"
#include "app/Root.h"
#include "app/res/ResMgr.h"
#include "app/scene/SceneMgr.h"
#include "app/tags/TScene.h"
#include "app/timer/TimerComponent.h"
#include "engine/core/Object.h"
#include "start/PreloadLists.h"

void LogoScene::init(callback call) {
    // Longer than the curtain's fade-out, so the logo has fully entered before it leaves.
    trackTimer(Game::timer->Countdown(1.0f, false))
        ->OnFinish([] { Game::sceneMgr->changeScene(TScene::LoadScene); })
        ->Launch();
    const PreloadLists lists = PreloadLists::build();
    Game::resMgr->addPreloadRes(lists.prefabList, lists.spriteList, lists.audioList);
    call();
}

void LogoScene::onExitEnd() {
    // The root and its picture are each tested, as either may be absent; the base call comes last
    // because it destroys the scene.
    if (Root* root = Game::root.get())
        if (root->defImgObj) root->defImgObj->setActive(false);
    BaseScene::onExitEnd();
}
