#include "data/tables/progress/TTower.h"

std::vector<TTower> TTower::create() { return {}; }
