#include "data/tables/progress/TSign.h"

std::vector<TSign> TSign::create() {
    // Days 4 and 6 give weapon rune stones and day 7 chest rune stones (fixed materials 101 and
    // 105); only the tools (type 4) of days 2 and 7 are drawn at random.
    return {
        {.id = 1, .title = "第一天", .rewardArr = "1,2,300"},
        {.id = 2, .title = "第二天", .rewardArr = "4,1041,1"},
        {.id = 3, .title = "第三天", .rewardArr = "1,2,300"},
        {.id = 4, .title = "第四天", .rewardArr = "3,101,100"},
        {.id = 5, .title = "第五天", .rewardArr = "1,2,300"},
        {.id = 6, .title = "第六天", .rewardArr = "3,101,100"},
        {.id = 7, .title = "第七天", .rewardArr = "1,2,500;3,105,200;4,1045,1"},
    };
}
