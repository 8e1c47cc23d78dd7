/*
 * Defines the builder of the chapter table, which returns no rows.
 */
#include "data/tables/progress/TStage.h"

std::vector<TStage> TStage::create() { return {}; }
