#pragma once

#include "data/player/ItemData.h"
#include "engine/core/Ref.h"
#include "screens/UnitList.h"
#include "screens/role/EquipAblityUnit.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

// The part both equipment layers share: the main value on its attack or hp line, and the
// piece's ability rows (entry k of its abilityArr belongs to quality k + 2).
class EquipCard {
public:
    // The main value at the player's current level of the piece's part: an attack piece shows
    // it on the attack line, any other on the hp line.
    static void showMainValue(const ItemData& item, engine::Text* attackText, engine::Text* hpText,
                              engine::Object* attackObj, engine::Object* hpObj);
    // Replaces the rows under root with the piece's.
    static void showAbilities(const ItemData& item, UnitList<EquipAblityUnit>& rows, engine::Object* root);
};
