/*
 * Supplies the fixed table of combat attributes, in which a base attribute and its percentage
 * companion point at each other.
 */
#include "data/tables/combat/TAttrType.h"

std::vector<TAttrType> TAttrType::create() {
    // Both ends of a pair must be edited together: row 1 has upId 101 and row 101 has baseId 1. A
    // 0 means no link, which can't be mistaken for a row because ids start at 1.
    return {
        {.id = 1, .name = "攻击", .upId = 101, .baseId = 0},
        {.id = 2, .name = "生命", .upId = 102, .baseId = 0},
        {.id = 3, .name = "暴击率", .upId = 0, .baseId = 0},
        {.id = 4, .name = "移动速度", .upId = 104, .baseId = 0},
        {.id = 5, .name = "防御", .upId = 0, .baseId = 0},
        {.id = 6, .name = "攻击速度提升", .upId = 0, .baseId = 0},
        {.id = 7, .name = "韧性", .upId = 0, .baseId = 0},
        {.id = 8, .name = "攻击范围", .upId = 0, .baseId = 0},
        {.id = 9, .name = "火焰伤害提升", .upId = 0, .baseId = 0},
        {.id = 10, .name = "冰霜伤害提升", .upId = 0, .baseId = 0},
        {.id = 11, .name = "闪电伤害提升", .upId = 0, .baseId = 0},
        {.id = 12, .name = "毒素伤害提升", .upId = 0, .baseId = 0},
        {.id = 13, .name = "暗影伤害提升", .upId = 0, .baseId = 0},
        {.id = 14, .name = "红心掉落概率提升", .upId = 0, .baseId = 0},
        {.id = 15, .name = "红心恢复提升", .upId = 0, .baseId = 0},
        {.id = 101, .name = "攻击提升", .upId = 0, .baseId = 1},
        {.id = 102, .name = "生命提升", .upId = 0, .baseId = 2},
        {.id = 104, .name = "移动速度提升", .upId = 0, .baseId = 4},
    };
}
