#include "data/player/ModShopData.h"

void ModShopData::checkShopCrystalRefreshTime() {}
