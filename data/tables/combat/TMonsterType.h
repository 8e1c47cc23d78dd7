#pragma once

#include <string>
#include <vector>

// A monster class (EMonsterType: 1 normal, 2 elite, 3 boss) with the hearts its kills may drop.
struct TMonsterType {
    int id = 0;
    std::string name{};
    // Rows of {THeart id, chance, minCount, maxCount}; every row is rolled on each kill.
    std::vector<std::vector<float>> heartDrop{};

    static std::vector<TMonsterType> create();
};
