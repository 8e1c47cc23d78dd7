#include "data/tables/progress/TTool.h"

std::vector<TTool> TTool::create() { return {}; }
