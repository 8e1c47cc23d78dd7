/*
 * Answers the layer's jump button by opening the store page named in the settings; a page that
 * cannot be opened ends in a log line, with nothing shown to the player.
 */
#include "screens/adventure/JumpGameLayer.h"

#include "app/Game.h"
#include "app/tags/TAudio.h"
#include "app/tags/TLog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/settings/Settings.h"
#include "platform/LogMgr.h"
#include "screens/ScreenTool.h"

JumpGameLayer::JumpGameLayer() { bindMethod("onJumpClicked", [this] { onJumpClicked(); }); }

void JumpGameLayer::onJumpClicked() {
    ScreenTool::sound(TAudio::ui_button);
    // Logged before the address is checked, so the entry counts taps, not pages opened.
    Game::logMgr->sendLog(LogJumpGameData::create(TLog::jumpGame, "jumpGame"));
    const std::string url = engine::settings().getString("crossPromotionUrl");
    if (url.empty()) {
        engine::Log::warning("JumpGameLayer: the setting crossPromotionUrl is empty; no store page to open");
        return;
    }
    auto* device = engine().subsystem<engine::Device>();
    if (!device) return;
    if (auto opened = device->openUrl(url); !opened)
        engine::Log::warning("JumpGameLayer: the store page did not open: " + opened.error);
}
