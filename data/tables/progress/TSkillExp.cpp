#include "data/tables/progress/TSkillExp.h"

std::vector<TSkillExp> TSkillExp::create() { return {}; }
