#include "data/tables/progress/TPlayerLevel.h"

std::vector<TPlayerLevel> TPlayerLevel::create() { return {}; }
