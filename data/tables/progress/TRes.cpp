/*
 * Lists the four resources as fixed rows whose ids must match EResType; crystals have the quality
 * 4 frame, the others quality 2.
 */
#include "data/tables/progress/TRes.h"

std::vector<TRes> TRes::create() {
    return {
        {.id = 1, .name = "金币", .quality = 2, .icon = "res_1", .describe = "常见的通用货币，金光闪闪的。"},
        {.id = 2, .name = "钻石", .quality = 4, .icon = "res_2", .describe = "罕见的珍贵货币，要省着点用。"},
        {.id = 3, .name = "体力", .quality = 2, .icon = "res_3", .describe = "随时间恢复，冒险需要这个！"},
        {.id = 4, .name = "经验", .quality = 2, .icon = "res_4", .describe = "冒险可以获得，提升玩家等级！"},
    };
}
