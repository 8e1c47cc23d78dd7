#pragma once

#include <vector>

// The crystal price of the n-th skill box bought in a day (rows 1-11). The daily limit is one
// less than the row count, so row 11 is only ever shown, never charged.
struct TSkillBuy {
    int id = 0;       // boxes bought today + 1
    int crystal = 0;

    static std::vector<TSkillBuy> create();
};
