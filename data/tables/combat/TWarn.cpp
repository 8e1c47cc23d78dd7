/*
 * Builds the warning rows, grouped by marker shape. An id is type x 1000 + index, so 2003 is the
 * third strip. Rows of one type share a template and differ in their timing and size columns, so
 * resizing the template itself would affect all of them.
 */
#include "data/tables/combat/TWarn.h"

// Size is set by a different column for each shape: circles vary scale and leave length at 0,
// while strips and the line keep scale 1 and set length. Warning 2002 is thus a strip 18 wide that
// fills in 0.8 seconds.
std::vector<TWarn> TWarn::create() {
    return {
        {.id = 1001, .type = 1, .index = 1, .lifeTime = 1.3f, .scale = 0.65f, .length = 0, .prefab = "Warn_1",
         .describe = "大巫师弹幕"},
        {.id = 1002, .type = 1, .index = 2, .lifeTime = 0.8f, .scale = 0.7f, .length = 0, .prefab = "Warn_1",
         .describe = "小毒水攻击"},
        {.id = 1003, .type = 1, .index = 3, .lifeTime = 1.1f, .scale = 1.3f, .length = 0, .prefab = "Warn_1",
         .describe = "大棒绿憨憨攻击"},
        {.id = 1004, .type = 1, .index = 4, .lifeTime = 1, .scale = 0.4f, .length = 0, .prefab = "Warn_1",
         .describe = "冰霜大嘴巴弹幕"},
        {.id = 1005, .type = 1, .index = 5, .lifeTime = 1, .scale = 0.8f, .length = 0, .prefab = "Warn_1",
         .describe = "自爆机器人攻击"},
        {.id = 1006, .type = 1, .index = 6, .lifeTime = 1, .scale = 1.2f, .length = 0, .prefab = "Warn_1",
         .describe = "雷管机器人攻击"},
        {.id = 1007, .type = 1, .index = 7, .lifeTime = 1, .scale = 0.45f, .length = 0, .prefab = "Warn_1",
         .describe = "阿里波波攻击"},
        {.id = 1008, .type = 1, .index = 8, .lifeTime = 1, .scale = 0.6f, .length = 0, .prefab = "Warn_1",
         .describe = "线圈机器人攻击"},
        {.id = 2001, .type = 2, .index = 1, .lifeTime = 1.1f, .scale = 1, .length = 24, .prefab = "Warn_2",
         .describe = "小恶魔突刺"},
        {.id = 2002, .type = 2, .index = 2, .lifeTime = 0.8f, .scale = 1, .length = 18, .prefab = "Warn_2",
         .describe = "咩咩羊冲锋"},
        {.id = 2003, .type = 2, .index = 3, .lifeTime = 0.8f, .scale = 1, .length = 24, .prefab = "Warn_2",
         .describe = "咩咩公主冲锋"},
        {.id = 3001, .type = 3, .index = 1, .lifeTime = 1, .scale = 1, .length = 4, .prefab = "Warn_3",
         .describe = "红眼机器人攻击"},
    };
}
