/*
 * Ends a login or video inside the call, except under simulateLogin, where the login takes one of
 * BasePlat's device paths.
 */
#include "platform/EditorPlat.h"

#include "app/Game.h"
#include "app/Root.h"
#include "app/event/EventMgr.h"

void EditorPlat::login() {
    Root* root = Game::root.get();
    if (!root || !root->simulateLogin) {
        Game::evnetMgr->sendEvent(EEvent::loginFinish, nullptr);
        return;
    }
    if (root->antiDictType != EAntiAddictType::TapTap) loginWithRealName();
    else loginWithPublisher();
}

void EditorPlat::adsPlay(const std::string& tag) {
    // Set first: adsFinish sends advTag as the event's payload.
    advTag = tag;
    adsFinish();
}
