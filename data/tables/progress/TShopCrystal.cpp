/*
 * Lists the nine crystal piles, with both the crystals and the ads needed rising from row to row.
 */
#include "data/tables/progress/TShopCrystal.h"

// The title repeats cryNum as text, so both must be edited together. Piles 4 and 5, 6 and 7, and 8
// and 9 share a picture.
std::vector<TShopCrystal> TShopCrystal::create() {
    return {
        {.id = 1, .name = "钻石x400", .cryNum = 400, .advNum = 5, .icon = "crystal_1"},
        {.id = 2, .name = "钻石x500", .cryNum = 500, .advNum = 20, .icon = "crystal_2"},
        {.id = 3, .name = "钻石x600", .cryNum = 600, .advNum = 40, .icon = "crystal_3"},
        {.id = 4, .name = "钻石x700", .cryNum = 700, .advNum = 60, .icon = "crystal_4"},
        {.id = 5, .name = "钻石x800", .cryNum = 800, .advNum = 80, .icon = "crystal_4"},
        {.id = 6, .name = "钻石x900", .cryNum = 900, .advNum = 100, .icon = "crystal_5"},
        {.id = 7, .name = "钻石x1000", .cryNum = 1000, .advNum = 120, .icon = "crystal_5"},
        {.id = 8, .name = "钻石x1100", .cryNum = 1100, .advNum = 150, .icon = "crystal_6"},
        {.id = 9, .name = "钻石x1200", .cryNum = 1200, .advNum = 180, .icon = "crystal_6"},
    };
}
