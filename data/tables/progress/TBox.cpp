/*
 * Lists the three skill boxes; weights total 210, so box 3 is drawn 10 times in 210, about 4.8%.
 */
#include "data/tables/progress/TBox.h"

std::vector<TBox> TBox::create() {
    return {
        {.id = 1, .name = "普通宝箱", .dropCount = 8, .quality = 2, .icon = "box_1", .weight = 150},
        {.id = 2, .name = "精致宝箱", .dropCount = 12, .quality = 3, .icon = "box_2", .weight = 50},
        {.id = 3, .name = "豪华宝箱", .dropCount = 20, .quality = 4, .icon = "box_3", .weight = 10},
    };
}
