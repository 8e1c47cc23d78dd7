/*
 * Switches the root's input mask, and leaves it up after a video when the SDK manager reports that
 * a rewarded hand-off still needs it.
 */
#include "platform/GlobalMask.h"

#include "app/Game.h"
#include "app/Root.h"
#include "engine/core/Object.h"
#include "platform/SDKMgr.h"

void setGlobalMask(bool shown) {
    Root* root = Game::root.get();
    if (!root) return;
    if (engine::Object* mask = root->globalMask.get()) mask->setActive(shown);
}

void lowerMaskAfterVideo() {
    if (Root* root = Game::root.get(); root && Game::sdkMgr && Game::sdkMgr->holdMaskUntilHandOff(*root)) return;
    setGlobalMask(false);
}
