#include "data/tables/progress/THeroLevel.h"

std::vector<THeroLevel> THeroLevel::create() { return {}; }
