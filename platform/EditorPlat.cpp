#include "platform/EditorPlat.h"

#include "app/Game.h"
#include "app/Root.h"
#include "app/event/EventMgr.h"
#include "engine/core/Log.h"

void EditorPlat::login() {
    Root* root = Game::root.get();
    if (root && root->simulateLogin) {
        engine::Log::warning("EditorPlat: the simulated login paths come with the platform services; nothing happens");
        return;
    }
    Game::evnetMgr->sendEvent(EEvent::loginFinish, nullptr);
}
