#pragma once

#include <string>

#include <optional>

#include "app/event/BaseData.h"
#include "app/event/EEvent.h"
#include "data/player/eGameType.h"
#include "data/player/RewardData.h"
#include "data/tables/progress/EResType.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

// Small steps every main-screen module takes: texts, tips, sounds, telemetry, the shortage offer
// and the reward pop-up. Each goes through Game's managers and does nothing where a manager is
// missing (the screens also run in tests that leave some out).
class ScreenTool {
public:
    ScreenTool() = delete;

    // A text of the text table ("" for an id it lacks).
    static std::string text(int id);
    static void sound(const std::string& clip);
    // The shared tip overlay (it plays the tip sound itself).
    static void tip(const std::string& text);
    // The tip of a text id.
    static void tipText(int id);
    // Shows or hides the object of a widget or module; nothing for null.
    static void setShown(engine::Component* component, bool shown);
    static void setShown(engine::Object* object, bool shown);

    // The name the top bar and the profile show: the account's nickname, or "冒险者" without one.
    static std::string playerName();
    // The player's experience as a share of the current level's, 0..1.
    static float playerExpShare();

    // Telemetry of a rewarded video of a placement (TAds) in a state (TState).
    static void sendWatchAds(const std::string& adsTag, const std::string& state);

    // The offer made when gold or crystals fall short: while today's top-up videos for the
    // resource are below their cap, the button sound and the top-up layer at zIndex; otherwise
    // the tip "not enough gold" or "not enough crystals".
    static void shortageOffer(EResType type, int zIndex);

    // Starts a battle run (the caller has checked the power), sends `announce` when given, then
    // switches to the battle scene.
    static void startBattle(eGameType type, std::optional<EEvent> announce = std::nullopt);

    // The reward pop-up for what a grant returned; nothing for null.
    static void showReward(const RewardDataPtr& reward, int zIndex);
};
