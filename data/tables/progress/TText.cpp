/*
 * Defines the builder of the text table, which returns no rows.
 */
#include "data/tables/progress/TText.h"

std::vector<TText> TText::create() { return {}; }
