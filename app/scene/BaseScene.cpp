/*
 * Ends a scene: stops its timers first, then destroys its object.
 */
#include "app/scene/BaseScene.h"

#include "engine/core/Object.h"

void BaseScene::onExitEnd() {
    timers_.stopAll();
    object().destroy();
}
