#include "data/tables/progress/TEquipPart.h"

std::vector<TEquipPart> TEquipPart::create() { return {}; }
