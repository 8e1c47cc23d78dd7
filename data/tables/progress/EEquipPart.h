#pragma once

// The six equipment slots; also the ids of TEquipPart and the `part` of a TEquip row. The part
// level of slot p is entry p - 1 of the player's part-level list.
enum class EEquipPart : int {
    weapon = 1,
    necklace = 2,
    ring = 3,
    helmet = 4,
    chest = 5,
    boots = 6,
};
