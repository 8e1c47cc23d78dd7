#pragma once

#include <string>
#include <vector>

// The materials (item type 3): rune stones 101-106 (one per equipment part), skill orbs 201-236
// (one per orb skill, orb s + 100 for skill s) and the hero badge 301.
struct TMaterial {
    int id = 0;
    int type = 0;          // EMaterialType
    std::string typeInfo;  // decimal text: the part of a rune stone, the skill of an orb; empty for the badge
    int index = 0;         // running number within the type
    std::string name;
    int quality = 0;       // frame (TQuality)
    std::string icon;
    std::string describe;

    // All 43 materials in id order.
    static std::vector<TMaterial> create();
};
