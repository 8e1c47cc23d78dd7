#include "data/tables/progress/TQuality.h"

std::vector<TQuality> TQuality::create() { return {}; }
