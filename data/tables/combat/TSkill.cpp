/*
 * Builds the skill rows through two helpers, one for each skill type. The helpers derive what
 * follows from the id and fix what the type shares, so a row in create lists only what sets the
 * skill apart. A row points into other tables by plain id: the element, the emitters and, for orb
 * skills, the material of the orb. Nothing here checks that those ids exist, so a new skill needs
 * its emitter and material rows as well.
 */
#include "data/tables/combat/TSkill.h"

#include "data/tables/combat/ETrigger.h"

#include <string>
#include <utility>

namespace {

// Cast once here because triggerType is a plain int, which a scoped enum does not convert to by
// itself.
constexpr int onAttack = static_cast<int>(ETrigger::onAttack);
constexpr int onHit = static_cast<int>(ETrigger::onHit);

// Derives index, icon and scrollId from the id: 104 gives index 4, icon skillIcon_104 and scrollId
// 204. Orb ids must therefore start above 100 and have an icon of that name. The scrollId range
// 201 to 236 overlaps the hero skill ids in number, but it refers to materials, not skills.
TSkill orb(int id, std::string name, int element, std::vector<int> emitters, int trigger, int unLockStage,
           std::vector<int> ratios, std::string describe) {
    return {.id = id, .name = std::move(name), .type = 1, .element = element, .index = id - 100,
            .emitterArr = std::move(emitters), .triggerType = trigger, .icon = "skillIcon_" + std::to_string(id),
            .unLockStage = unLockStage, .scrollId = id + 100, .ratioArr = std::move(ratios),
            .describe = std::move(describe)};
}

// Hero skills fire on the hero's attacks and are never unlocked by chapters.
TSkill heroSkill(int id, std::string name, int element, int emitter, std::string icon, std::vector<int> ratios,
                 std::string describe) {
    // Takes a single emitter and an explicit icon, since the icon does not always follow the id:
    // skill 202 uses skillIcon_105. The index comes from the id, so 203 gives 3. An unLockStage of
    // 999 lies far above the highest orb value, 13, and scrollId 0 means there is no orb material.
    return {.id = id, .name = std::move(name), .type = 2, .element = element, .index = id - 200,
            .emitterArr = {emitter}, .triggerType = onAttack, .icon = std::move(icon), .unLockStage = 999,
            .scrollId = 0, .ratioArr = std::move(ratios), .describe = std::move(describe)};
}

}  // namespace

// Each ratio list needs six entries, quality 1 first: skill 101 fires on 10% of its triggers at
// quality 1 and on 30% at quality 6. In each row the last chance is three times the first. Orb
// emitter ids are multiples of ten, which leaves room for the variants 0 to 2. Skill 129 has two
// emitters, so its variant 1 fires both 1341 and 1351.
std::vector<TSkill> TSkill::create() {
    return {
        orb(101, "伤心暴雪", 2, {1040}, onHit, 1, {10, 12, 15, 19, 24, 30}, "从天空降下大量冰晶。"),
        orb(102, "灼热之地", 1, {1010}, onHit, 1, {12, 15, 18, 23, 29, 36}, "地面燃起熊熊烈焰。"),
        orb(103, "雷霆之怒", 3, {1090}, onHit, 1, {14, 17, 21, 27, 34, 42}, "随机落下多道闪电。"),
        orb(104, "烈焰火环", 1, {1080}, onAttack, 6, {12, 15, 18, 23, 29, 36}, "多个火球环绕旋转。"),
        orb(105, "寒霜飞轮", 2, {1050}, onAttack, 7, {16, 20, 24, 31, 39, 48}, "向前方发出两个交错旋转的飞轮。"),
        orb(106, "巨噬黑洞", 5, {1110}, onHit, 1, {10, 12, 15, 19, 24, 30}, "召唤巨大的黑洞吞噬敌人。"),
        orb(107, "烈毒箭雨", 4, {1120}, onHit, 2, {16, 20, 24, 31, 39, 48}, "天空降下大量箭矢刺穿敌人。"),
        orb(108, "混乱投掷", 4, {1130}, onAttack, 1, {16, 20, 24, 31, 39, 48}, "随机抛投大量毒弹。"),
        orb(109, "陨石轰击", 1, {1140}, onHit, 1, {14, 17, 21, 27, 34, 42}, "降落一颗巨大的陨石轰击敌人。"),
        orb(110, "冰封球", 2, {1150}, onAttack, 5, {12, 15, 18, 23, 29, 36}, "发出一个不断发射冰晶的冰球。"),
        orb(111, "电能射线", 3, {1170}, onAttack, 1, {14, 17, 21, 27, 34, 42}, "发射多发激光贯穿敌人。"),
        orb(112, "怒焰蝠群", 1, {1030}, onAttack, 3, {16, 20, 24, 31, 39, 48}, "大量的蝠群持续攻击。"),
        orb(113, "暗影飞弹", 5, {1060}, onAttack, 1, {20, 24, 30, 38, 48, 60}, "发出数个飞弹追踪目标。"),
        orb(114, "荆棘回旋", 4, {1070}, onAttack, 8, {22, 27, 33, 42, 53, 66}, "扔出一个回旋飞刀。"),
        orb(115, "雷光珠", 3, {1100}, onAttack, 7, {20, 24, 30, 38, 48, 60}, "发射多发弹弹的飞弹。"),
        orb(116, "寒冰射击", 2, {1020}, onAttack, 1, {20, 24, 30, 38, 48, 60}, "前方扇形发射多发箭矢。"),
        orb(117, "巫毒图腾", 4, {1180}, onHit, 1, {10, 12, 15, 19, 24, 30}, "放下持续向敌人发射弹幕的图腾。"),
        orb(118, "静电领域", 3, {1190}, onAttack, 1, {10, 12, 15, 19, 24, 30}, "周围生成持续静电领域。"),
        orb(119, "爆裂箭", 1, {1200}, onAttack, 4, {20, 24, 30, 38, 48, 60}, "射出会爆炸的箭矢。"),
        orb(120, "天堂之拳", 3, {1220}, onHit, 8, {14, 17, 21, 27, 34, 42}, "坠落一道光柱，爆发出多发光球。"),
        orb(121, "剧毒之池", 4, {1240}, onHit, 5, {14, 17, 21, 27, 34, 42}, "剧毒的池沼不断蔓延。"),
        orb(122, "暗影冲击", 5, {1250}, onAttack, 6, {10, 12, 15, 19, 24, 30}, "发出快速扩散的暗影冲击波。"),
        orb(123, "藤蔓突袭", 4, {1260}, onAttack, 4, {18, 22, 27, 35, 44, 54}, "发出快速向前突刺的藤蔓。"),
        orb(124, "爆爆蘑菇", 1, {1270}, onHit, 10, {18, 22, 27, 35, 44, 54}, "地面快速长出会爆炸的蘑菇。"),
        orb(125, "冰心魔晶", 2, {1290}, onHit, 9, {10, 12, 15, 19, 24, 30}, "召唤一个不断发射冰霜射线的魔晶。"),
        orb(126, "黑暗之渊", 5, {1300}, onHit, 9, {10, 12, 15, 19, 24, 30}, "召唤不断抛出黑暗物质的深渊裂口。"),
        orb(127, "暗影飞刀", 5, {1310}, onAttack, 2, {18, 22, 27, 35, 44, 54}, "快速发出数把飞刀穿透敌人。"),
        orb(128, "追影法球", 5, {1320}, onAttack, 3, {16, 20, 24, 31, 39, 48}, "发射多个追踪法球，击中后爆炸。"),
        orb(129, "闪电标枪", 3, {1340, 1350}, onAttack, 10, {14, 17, 21, 27, 34, 42},
            "发射一枚标枪，并留下持续伤害的电流。"),
        orb(130, "冰霜之石", 2, {1360}, onAttack, 1, {12, 15, 18, 23, 29, 36}, "生成一个冰霜石碑，不停的震击周围敌人"),
        orb(131, "烈焰之墙", 1, {1370}, onHit, 11, {12, 15, 18, 23, 29, 36}, "生成一道燃烧的火焰之墙。"),
        orb(132, "连锁闪电", 3, {1390}, onAttack, 11, {20, 24, 30, 38, 48, 60}, "发射一道链接多个敌人的闪电。"),
        orb(133, "暗影射线", 5, {1400}, onHit, 12, {12, 15, 18, 23, 29, 36}, "在地面生成一条不断旋转的射线。"),
        orb(134, "暴走雪球", 2, {1410}, onAttack, 12, {12, 15, 18, 23, 29, 36}, "发射一枚越滚越大的雪球。"),
        orb(135, "孢子飞弹", 4, {1430}, onAttack, 13, {14, 17, 21, 27, 34, 42}, "发射多发可以返回的剧毒孢子。"),
        orb(136, "毁灭火雨", 1, {1440}, onHit, 13, {10, 12, 15, 19, 24, 30}, "天空持续降下大量的火球。"),
        heroSkill(201, "暗影旋珠", 5, 30210, "skillIcon_201", {18, 22, 27, 35, 44, 54}, "发射多个快速旋转的暗影珠。"),
        heroSkill(202, "寒光斩", 2, 30220, "skillIcon_105", {18, 22, 27, 35, 44, 54}, "前方飞出锋利的剑气。"),
        heroSkill(203, "闪电箭", 3, 30110, "skillIcon_203", {18, 22, 27, 35, 44, 54}, "发射闪电之箭，击中后散射。"),
        heroSkill(204, "烈焰轰击", 1, 30310, "skillIcon_204", {18, 22, 27, 35, 44, 54}, "向前方发出快速爆裂的火焰。"),
    };
}
