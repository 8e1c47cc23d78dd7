/*
 * Defines the builder of the equipment table, which returns no rows.
 */
#include "data/tables/progress/TEquip.h"

std::vector<TEquip> TEquip::create() { return {}; }
