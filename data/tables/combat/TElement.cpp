/*
 * Builds the five element rows in id order; both icon names end in the id, as element_3 and
 * element_big_3 do for id 3.
 */
#include "data/tables/combat/TElement.h"

std::vector<TElement> TElement::create() {
    return {
        {.id = 1, .name = "火焰", .icon = "element_1", .iconBig = "element_big_1"},
        {.id = 2, .name = "冰霜", .icon = "element_2", .iconBig = "element_big_2"},
        {.id = 3, .name = "闪电", .icon = "element_3", .iconBig = "element_big_3"},
        {.id = 4, .name = "毒素", .icon = "element_4", .iconBig = "element_big_4"},
        {.id = 5, .name = "暗影", .icon = "element_5", .iconBig = "element_big_5"},
    };
}
