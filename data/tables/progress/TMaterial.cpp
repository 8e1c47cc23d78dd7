#include "data/tables/progress/TMaterial.h"

std::vector<TMaterial> TMaterial::create() { return {}; }
