#include "data/tables/progress/TEquipType.h"

std::vector<TEquipType> TEquipType::create() { return {}; }
