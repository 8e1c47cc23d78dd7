#pragma once

// The kind of an item, and so the table its id belongs to: TRes, TEquip, TMaterial, TTool or
// TServer. Reward strings store it as the first number of each item.
enum class EItemType : int {
    res = 1,
    equip = 2,
    material = 3,
    tool = 4,
    server = 5,
};
