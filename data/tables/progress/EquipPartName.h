#pragma once

#include <array>
#include <string_view>

// The part names that the generated item names are built from (rune stones, random-equipment
// tools), by EEquipPart - 1. They match the names of the TEquipPart rows.
inline constexpr std::array<std::string_view, 6> kEquipPartNames = {"武器", "项链", "戒指", "头盔", "胸甲", "靴子"};
