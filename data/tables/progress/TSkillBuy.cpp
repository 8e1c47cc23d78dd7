#include "data/tables/progress/TSkillBuy.h"

std::vector<TSkillBuy> TSkillBuy::create() { return {}; }
