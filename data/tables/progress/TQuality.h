#pragma once

#include <string>
#include <vector>

// The quality scale (1-7) that equipment, materials, skills and skill boxes share.
struct TQuality {
    int id = 0;
    std::string name;
    std::string image;        // frame behind item icons
    int skillWeight = 0;      // weight in a skill offer (qualities 1-6 are drawn)
    int equipWeight = 0;      // weight in the equipment lottery (qualities 2-4 are drawn)
    std::string skillBack;    // only preloaded
    std::vector<int> color;   // red, green, blue 0-255 of item names on the equipment layers
    std::string abilityIcon;  // frame of an equipment ability row
    std::string jiaoIcon;     // corner mark on the equipment layers
    std::string skillRect;    // frame of a skill box

    static std::vector<TQuality> create();
};
