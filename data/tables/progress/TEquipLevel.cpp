#include "data/tables/progress/TEquipLevel.h"

std::vector<TEquipLevel> TEquipLevel::create() { return {}; }
