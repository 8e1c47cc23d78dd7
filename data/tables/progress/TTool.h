#pragma once

#include <string>
#include <vector>

// Placeholder rewards (item type 4) that become real items when granted: a random piece of
// equipment of a quality and part (ids 1000 + 10 × quality + part), or a random rune stone (2001).
struct TTool {
    int id = 0;
    int type = 0;                // 1 random equipment, 2 random material
    std::vector<int> typeInfo;   // type 1: {quality, part}; type 2: the material ids to choose from
    std::string name;
    int quality = 0;             // frame (TQuality)
    std::string icon;
    std::string describe;

    // All 25 tools in id order.
    static std::vector<TTool> create();
};
