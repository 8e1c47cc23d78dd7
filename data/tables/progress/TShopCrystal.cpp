#include "data/tables/progress/TShopCrystal.h"

std::vector<TShopCrystal> TShopCrystal::create() { return {}; }
