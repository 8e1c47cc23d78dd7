#include "data/tables/progress/TSign.h"

std::vector<TSign> TSign::create() { return {}; }
