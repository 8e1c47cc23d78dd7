#pragma once

#include <vector>

// The difficulty and drop chances of one wave of a run. The table holds waves 1 to 20; an
// endless run lasts 30 waves, and its waves past the table use fromFormula(n), a row made by
// the same rules that is not part of the table (the table look-up stays null for them).
struct TWave {
    int id = 0;                // wave number, from 1
    int type = 0;              // EWaveType: 1 monster, 2 boos; every row is 1
    float attackRatio = 0;     // times the chapter's or floor's attack ratio
    float hpRatio = 0;         // times the chapter's or floor's hp ratio
    int monsterPower = 0;      // power budget of the wave's monsters
    float equipDropRatio = 0;  // per-kill chance of one equipment piece
    float stoneDropRatio = 0;  // per-kill chance of one stack of rune stones

    static std::vector<TWave> create();

    // The row of wave n by the wave rules: each value is evaluated in double precision and
    // then rounded once to float.
    static TWave fromFormula(int n);
};
