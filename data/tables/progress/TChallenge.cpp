#include "data/tables/progress/TChallenge.h"

std::vector<TChallenge> TChallenge::create() { return {}; }
