/*
 * Lists the six equipment slots. Each scrollId is 100 + id, the same id TMaterial::create() gives
 * that part's rune stone, so the two must change together.
 */
#include "data/tables/progress/TEquipPart.h"

std::vector<TEquipPart> TEquipPart::create() {
    return {
        {.id = 1, .name = "武器", .scrollId = 101, .icon = "part_1"},
        {.id = 2, .name = "项链", .scrollId = 102, .icon = "part_2"},
        {.id = 3, .name = "戒指", .scrollId = 103, .icon = "part_3"},
        {.id = 4, .name = "头盔", .scrollId = 104, .icon = "part_4"},
        {.id = 5, .name = "胸甲", .scrollId = 105, .icon = "part_5"},
        {.id = 6, .name = "靴子", .scrollId = 106, .icon = "part_6"},
    };
}
