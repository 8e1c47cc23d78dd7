/*
 * Shared helpers for the battle layers: a sound, a null-tolerant show or hide, and the global time
 * scale. Freezes are not counted, so one restoreTimeScale ends any number of them.
 */
#include "battle/layer/BattleLayerTool.h"

#include "app/Game.h"
#include "app/audio/AudioMgr.h"
#include "data/player/DataMgr.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace {
constexpr float kSuperSpeed = 5.0f;

void setScale(float scale) {
    if (engine::Engine* engine = engine::Engine::current()) engine->time().setTimeScale(scale);
}
}  // namespace

namespace BattleLayerTool {

void sound(const std::string& clip) {
    Game::audioMgr->playEffectOnce(clip);
}

void setShown(engine::Object* object, bool shown) {
    if (object) object->setActive(shown);
}

// Works the scale out afresh instead of remembering the one before the freeze; without a dataMgr
// it is 1.
void restoreTimeScale() { setScale(Game::dataMgr && Game::dataMgr->superSpeed ? kSuperSpeed : 1.0f); }

void freezeTime() { setScale(0.0f); }

}  // namespace BattleLayerTool
