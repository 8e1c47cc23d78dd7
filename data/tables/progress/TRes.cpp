#include "data/tables/progress/TRes.h"

std::vector<TRes> TRes::create() { return {}; }
