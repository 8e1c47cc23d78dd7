#pragma once

// The main attribute of a piece of equipment; also the ids of TEquipType. Weapons, necklaces
// and rings are attack pieces, helmets, chests and boots hp pieces.
enum class EEquipType : int {
    attack = 1,
    hp = 2,
};
