#pragma once

// The two bags of the role page.
enum class EBagType : int {
    equip = 1,
    material = 2,
};
