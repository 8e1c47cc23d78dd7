/*
 * Builds the material rows in three runs: a rune stone for each part name, an orb for each orb
 * name, then the single hero badge. Running the blocks in this order keeps the ids ascending.
 */
#include "data/tables/progress/TMaterial.h"

#include <array>
#include <string_view>

#include "data/tables/progress/EMaterialType.h"
#include "data/tables/progress/EquipPartName.h"

namespace {

constexpr int kQuality = 2;  // every material

// Position decides the id: entry 0 becomes orb 201. Reordering names would relabel existing orbs,
// and a missing entry would still compile but leave an empty name at the end.
constexpr std::array<std::string_view, 36> kOrbNames = {
        "伤心暴雪宝珠", "灼热之池宝珠", "雷霆之怒宝珠", "烈焰火环宝珠", "寒霜飞轮宝珠", "巨噬黑洞宝珠",  // 201-206
        "漫天箭雨宝珠", "混乱投掷宝珠", "陨石轰击宝珠", "冰封球宝珠", "电能射线宝珠", "怒焰蝠群宝珠",  // 207-212
        "暗影飞弹宝珠", "荆棘回旋宝珠", "雷光珠宝珠", "寒冰射击宝珠", "巫毒图腾宝珠", "静电领域宝珠",  // 213-218
        "爆裂箭宝珠", "天堂之拳宝珠", "剧毒之池宝珠", "暗影冲击宝珠", "藤蔓突袭宝珠", "爆爆蘑菇宝珠",  // 219-224
        "冰心魔晶宝珠", "黑暗之渊宝珠", "暗影飞刀宝珠", "追影法球宝珠", "剧毒标枪宝珠", "冰霜石碑宝珠",  // 225-230
        "烈焰之墙宝珠", "连锁闪电宝珠", "暗影射线宝珠", "暴走雪球宝珠", "毒影飞弹宝珠", "毁灭火雨宝珠",  // 231-236
};

}  // namespace

std::vector<TMaterial> TMaterial::create() {
    std::vector<TMaterial> rows;
    rows.reserve(kEquipPartNames.size() + kOrbNames.size() + 1);
    // p counts from 1 because it is also the part id; the name array counts from 0, hence p - 1.
    for (int p = 1; p <= static_cast<int>(kEquipPartNames.size()); ++p) {
        rows.push_back({
            .id = 100 + p,
            .type = static_cast<int>(EMaterialType::scroll),
            .typeInfo = std::to_string(p),
            .index = p,
            .name = std::string(kEquipPartNames[p - 1]) + "符石",
            .quality = kQuality,
            .icon = "scroll_" + std::to_string(p),
            .describe = "刻有魔法符文的神秘符石，是升级武器所需材料。",
        });
    }
    for (int n = 1; n <= static_cast<int>(kOrbNames.size()); ++n) {
        const int id = 200 + n;
        // Orb n = 5 gets id 205, skill text "105" and icon "mat_205".
        rows.push_back({
            .id = id,
            .type = static_cast<int>(EMaterialType::skillOrb),
            .typeInfo = std::to_string(100 + n),
            .index = n,
            .name = std::string(kOrbNames[n - 1]),
            .quality = kQuality,
            .icon = "mat_" + std::to_string(id),
            .describe = "蕴含特定魔法能量的宝珠，是升级技能的所需材料。",
        });
    }
    rows.push_back({
        .id = 301,
        .type = static_cast<int>(EMaterialType::heroBadge),
        .typeInfo = "",
        .index = 1,
        .name = "英雄徽章",
        .quality = kQuality,
        .icon = "mat_301",
        .describe = "金光闪闪的奖章，是升级英雄的材料。",
    });
    return rows;
}
