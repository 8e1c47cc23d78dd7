#pragma once

#include <string>
#include <vector>

// A crystal pile of the shop (1-9), opened by the rewarded ads watched within the crystal-shop
// period. Pile id uses entry id - 1 of the saved taken-flags.
struct TShopCrystal {
    int id = 0;
    std::string name;  // card title
    int cryNum = 0;    // crystals granted
    int advNum = 0;    // ads needed within the period
    std::string icon;

    static std::vector<TShopCrystal> create();
};
