#pragma once

#include <string>
#include <vector>

// The six equipment slots (EEquipPart), each raised with its own rune stone.
struct TEquipPart {
    int id = 0;         // EEquipPart
    std::string name;   // shown on the worn-equipment slots
    int scrollId = 0;   // the part's rune stone (TMaterial 101-106)
    std::string icon;

    static std::vector<TEquipPart> create();
};
