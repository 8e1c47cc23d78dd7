#include "data/tables/progress/TBox.h"

std::vector<TBox> TBox::create() { return {}; }
