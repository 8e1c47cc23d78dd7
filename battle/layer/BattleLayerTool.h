#pragma once

#include <string>

namespace engine {
class Object;
}

// Small steps the battle layers share.
namespace BattleLayerTool {

void sound(const std::string& clip);
void setShown(engine::Object* object, bool shown);
// The global time scale the battle runs at when no layer holds it: 5 with the developer
// panel's speed switch on, else 1.
void restoreTimeScale();
void freezeTime();

}  // namespace BattleLayerTool
