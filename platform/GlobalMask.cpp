#include "platform/GlobalMask.h"

#include "app/Game.h"
#include "app/Root.h"
#include "engine/core/Object.h"

void setGlobalMask(bool shown) {
    Root* root = Game::root.get();
    if (!root) return;
    if (engine::Object* mask = root->globalMask.get()) mask->setActive(shown);
}
