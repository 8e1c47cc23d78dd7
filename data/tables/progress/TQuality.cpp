/*
 * Lists the seven quality grades with their draw weights, name colours and sprite names. Both
 * weights fall as quality rises, and they differ from quality 3 on, where the equipment weight is
 * the smaller one.
 */
#include "data/tables/progress/TQuality.h"

// Weights are relative, so a chance depends on which qualities take part in the draw. Among
// equipment qualities 2 to 4 the total is 3600 + 1200 + 300 = 5100, which gives quality 4 about
// 5.9%. Changing one weight therefore shifts the chance of every quality in the same draw.
std::vector<TQuality> TQuality::create() {
    // Quality 7 has no skill sprites of its own and borrows those of quality 6.
    return {
        {.id = 1, .name = "普通", .image = "itemQuality_1", .skillWeight = 7200, .equipWeight = 7200,
         .skillBack = "skillRect_1", .color = {205, 203, 207}, .abilityIcon = "ability_1", .jiaoIcon = "jiao_1",
         .skillRect = "skill_1"},
        {.id = 2, .name = "优秀", .image = "itemQuality_2", .skillWeight = 3600, .equipWeight = 3600,
         .skillBack = "skillRect_2", .color = {70, 178, 124}, .abilityIcon = "ability_2", .jiaoIcon = "jiao_2",
         .skillRect = "skill_2"},
        {.id = 3, .name = "精良", .image = "itemQuality_3", .skillWeight = 1800, .equipWeight = 1200,
         .skillBack = "skillRect_3", .color = {79, 185, 225}, .abilityIcon = "ability_3", .jiaoIcon = "jiao_3",
         .skillRect = "skill_3"},
        {.id = 4, .name = "史诗", .image = "itemQuality_4", .skillWeight = 600, .equipWeight = 300,
         .skillBack = "skillRect_4", .color = {136, 88, 159}, .abilityIcon = "ability_4", .jiaoIcon = "jiao_4",
         .skillRect = "skill_4"},
        {.id = 5, .name = "传说", .image = "itemQuality_5", .skillWeight = 120, .equipWeight = 60,
         .skillBack = "skillRect_5", .color = {210, 116, 64}, .abilityIcon = "ability_5", .jiaoIcon = "jiao_5",
         .skillRect = "skill_5"},
        {.id = 6, .name = "神话", .image = "itemQuality_6", .skillWeight = 20, .equipWeight = 10,
         .skillBack = "skillRect_6", .color = {179, 50, 64}, .abilityIcon = "ability_6", .jiaoIcon = "jiao_6",
         .skillRect = "skill_6"},
        {.id = 7, .name = "永恒", .image = "itemQuality_7", .skillWeight = 4, .equipWeight = 2,
         .skillBack = "skillRect_6", .color = {250, 240, 145}, .abilityIcon = "ability_7", .jiaoIcon = "jiao_7",
         .skillRect = "skill_6"},
    };
}
