#include "data/tables/progress/TPrice.h"

std::vector<TPrice> TPrice::create() { return {}; }
