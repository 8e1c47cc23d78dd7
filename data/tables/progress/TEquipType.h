#pragma once

#include <string>
#include <vector>

// The main attribute of equipment by kind (EEquipType: attack, hp). A piece of quality q at part
// level p has mainArr[q - 1] + p × mainUpArr[q - 1].
struct TEquipType {
    int id = 0;                  // EEquipType
    std::string name;
    std::vector<int> mainArr;    // main value at part level 0, by quality 1-7
    std::vector<int> mainUpArr;  // added per part level, by quality 1-7

    static std::vector<TEquipType> create();
};
