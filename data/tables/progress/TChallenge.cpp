/*
 * Lists the three challenge entries as fixed rows, each pairing a card title with its template.
 */
#include "data/tables/progress/TChallenge.h"

std::vector<TChallenge> TChallenge::create() {
    return {
        {.id = 1, .name = "奇幻之塔", .prefab = "ChaTowerUnit"},
        {.id = 2, .name = "无尽试炼", .prefab = "ChaEndlessUnit"},
        {.id = 3, .name = "元素之境", .prefab = "ChaElementUnit"},
    };
}
