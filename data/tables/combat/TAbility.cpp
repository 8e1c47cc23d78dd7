/*
 * Builds the table of passive modifiers. Small helpers make the two kinds of row, attribute
 * changes and skill variants, and create() joins a hand-written list, two rows for each skill in
 * the variant list, and the percentage steps of each attribute group. Most ids are computed from a
 * position or a step number, so the order and numbers in the lists below decide which id means
 * what.
 */
#include "data/tables/combat/TAbility.h"

#include "data/tables/combat/EAttrType.h"

#include <string>
#include <utility>

namespace {

// These two are the values of TAbility::resultType and decide how resultInfo is read.
constexpr int changeAttribute = 1;
constexpr int switchVariant = 2;

// resultInfo holds floats, so the attribute id is stored as one. Whole numbers this small are
// exact in a float, and converting back gives the same id.
float attr(EAttrType type) { return static_cast<float>(static_cast<int>(type)); }

// A duration of 0 means the change has no time limit of its own. The fields not named here,
// condition and icon, stay empty.
TAbility attribute(int id, EAttrType type, float delta, std::string describe) {
    return {.id = id, .moment = 1, .duration = 0, .resultType = changeAttribute,
            .resultInfo = {attr(type), delta}, .describe = std::move(describe)};
}

// A ball's timed buff, shown on the HUD with the icon of the attribute it changes.
TAbility ballBuff(int id, EAttrType type, float delta, const char* describe) {
    // Starts from an ordinary attribute row and adds what a ball needs: moveSpeedUp, for example,
    // gives the icon "abilityIcon_104" and ten seconds.
    TAbility row = attribute(id, type, delta, describe);
    row.icon = "abilityIcon_" + std::to_string(static_cast<int>(type));
    row.duration = 10;
    return row;
}

// Variant pair n: row 2000 + n switches on the first variant of its skill (what the +1 rows
// add), row 3000 + n the second (the +2 rows' higher damage).
struct Variant {
    // The TSkill id, which both rows of the pair carry.
    int skill;
    const char* firstText;
    const char* secondText;
};

// The position fixes the ids: the first entry, skill 102, becomes rows 2001 and 3001, the second
// 2002 and 3002. Add new skills at the end, since an entry put in between would shift the ids of
// all that follow.
constexpr Variant variants[] = {
    {102, "【灼热之地】范围增加30%", "【灼热之地】伤害增加50%"},
    {116, "【寒冰射击】额外增加4发箭矢", "【寒冰射击】伤害增加50%"},
    {112, "【怒焰蝠群】持续时间增加1秒", "【怒焰蝠群】伤害增加50%"},
    {101, "【伤心暴雪】冰晶数量增加10颗", "【伤心暴雪】伤害增加50%"},
    {105, "【寒霜飞轮】大小增加35%", "【寒霜飞轮】伤害增加50%"},
    {113, "【暗影飞弹】弹幕数量增加5发", "【暗影飞弹】伤害增加50%"},
    {114, "【荆棘回旋】回旋刃大小增加30%", "【荆棘回旋】伤害增加50%"},
    {104, "【烈焰火环】旋转速度增加50%", "【烈焰火环】伤害增加50%"},
    {103, "【雷霆之怒】增加4道闪电", "【雷霆之怒】伤害增加50%"},
    {115, "【雷光珠】弹射次数增加3次", "【雷光珠】伤害增加50%"},
    {106, "【巨噬黑洞】大小增加25%", "【巨噬黑洞】伤害增加50%"},
    {107, "【烈毒箭雨】增加8发箭矢", "【烈毒箭雨】伤害增加50%"},
    {108, "【混乱投掷】额外投掷5颗毒弹", "【混乱投掷】伤害增加50%"},
    {109, "【陨石轰击】大小提升30%", "【陨石轰击】伤害增加50%"},
    {110, "【冰封球】发射冰晶速度提升50%", "【冰封球】伤害增加50%"},
    {111, "【电能射线】额外增加2道激光", "【电能射线】伤害增加50%"},
    {117, "【巫毒图腾】额外增加2发弹幕", "【巫毒图腾】伤害增加50%"},
    {118, "【静电领域】伤害间隔缩短40%", "【静电领域】伤害增加50%"},
    {119, "【爆裂箭】爆炸范围增加30%", "【爆裂箭】伤害增加50%"},
    {120, "【天堂之拳】额外生成4颗电球", "【天堂之拳】伤害增加50%"},
    {121, "【剧毒之池】扩散范围增加30%", "【剧毒之池】伤害增加50%"},
    {122, "【暗影冲击】范围扩大25%", "【暗影冲击】伤害增加50%"},
    {123, "【藤蔓突袭】额外增加3次", "【藤蔓突袭】伤害增加50%"},
    {124, "【爆爆蘑菇】额外增加4颗", "【爆爆蘑菇】伤害增加50%"},
    {125, "【冰心魔晶】射程增加50%", "【冰心魔晶】伤害增加50%"},
    {126, "【黑暗之渊】发射频率增加50%", "【黑暗之渊】伤害增加50%"},
    {127, "【暗影飞刀】额外增加2把飞刀", "【暗影飞刀】伤害增加50%"},
    {128, "【追影法球】爆炸范围增加40%", "【追影法球】伤害增加50%"},
    {129, "【闪电标枪】电击范围增加35%", "【闪电标枪】伤害增加50%"},
    {130, "【冰霜之石】爆炸频率增加40%", "【冰霜之石】伤害增加50%"},
    {131, "【烈焰之墙】蔓延距离增加50%", "【烈焰之墙】伤害增加50%"},
    {132, "【连锁闪电】额外产生4次链接", "【连锁闪电】伤害增加50%"},
    {133, "【暗影射线】旋转速度增加50%", "【暗影射线】伤害增加50%"},
    {134, "【暴走雪球】大小增加30%", "【暴走雪球】伤害增加50%"},
    {135, "【毒影飞弹】飞弹数量增加3发", "【毒影飞弹】伤害增加50%"},
    {136, "【毁灭火雨】火球数量增加6颗", "【毁灭火雨】伤害增加50%"},
};

// The two rows of a pair differ only in id and text. What counts is how many are held: one raises
// the skill's emitter ids by one, both together by two.
TAbility variant(int id, int skill, const char* describe) {
    return {.id = id, .moment = 1, .duration = 0, .resultType = switchVariant,
            .resultInfo = {static_cast<float>(skill)}, .describe = describe};
}

// Level steps: row 10000 + 100 g + k raises the group's attribute by k percent.
struct StepGroup {
    int group;
    EAttrType type;
    const char* label;
    int steps;
};

// The group number is part of the row id and not always the attribute id: group 1 raises attackUp,
// which is 101. Keep steps below 100, or the ids run into those of the next group.
constexpr StepGroup stepGroups[] = {
    {1, EAttrType::attackUp, "攻击", 10},
    {2, EAttrType::hpUp, "生命", 10},
    {3, EAttrType::crit, "暴击", 10},
    {4, EAttrType::moveSpeedUp, "移动速度", 10},
    {5, EAttrType::defence, "伤害减免", 10},
    {6, EAttrType::attackSpeedUp, "攻击速度", 10},
    {7, EAttrType::tough, "暴击抵抗", 10},
    {9, EAttrType::fireUp, "火焰技能伤害", 20},
    {10, EAttrType::iceUp, "冰霜技能伤害", 20},
    {11, EAttrType::lighteUp, "闪电技能伤害", 20},
    {12, EAttrType::poisoneUp, "毒素技能伤害", 20},
    {13, EAttrType::shadoweUp, "暗影技能伤害", 20},
    {15, EAttrType::heratHpUp, "红心恢复", 20},
};

// 20 written rows, 2 x 36 variants and 190 steps (7 groups of 10 and 6 of 20) make 282.
constexpr int rowCount = 282;

}  // namespace

std::vector<TAbility> TAbility::create() {
    std::vector<TAbility> rows = {
        attribute(1, EAttrType::crit, 0.03f, "暴击+3%"),
        attribute(2, EAttrType::attackUp, 0.05f, "攻击+5%"),
        attribute(3, EAttrType::attackSpeedUp, 0.08f, "攻击速度+8%"),
        attribute(4, EAttrType::tough, 0.03f, "暴击抵抗+3%"),
        attribute(5, EAttrType::hpUp, 0.05f, "生命+5%"),
        attribute(6, EAttrType::defence, 0.08f, "伤害减免+8%"),
        attribute(11, EAttrType::crit, 0.03f, "所有英雄暴击+3%"),
        attribute(12, EAttrType::hpUp, 0.04f, "所有英雄生命+4%"),
        attribute(13, EAttrType::attackUp, 0.05f, "所有英雄攻击+5%"),
        attribute(14, EAttrType::defence, 0.06f, "所有英雄伤害减免+6%"),
        attribute(15, EAttrType::fireUp, 0.05f, "火焰技能伤害+5%"),
        attribute(16, EAttrType::iceUp, 0.05f, "冰霜技能伤害+5%"),
        attribute(17, EAttrType::lighteUp, 0.05f, "闪电技能伤害+5%"),
        attribute(18, EAttrType::poisoneUp, 0.05f, "毒素技能伤害+5%"),
        attribute(19, EAttrType::shadoweUp, 0.05f, "暗影技能伤害+5%"),
        // The ball texts say 20 % while the buffs give 30 %; the texts are never shown.
        ballBuff(100, EAttrType::moveSpeedUp, 0.3f, "移动速度+20%"),
        ballBuff(101, EAttrType::attackSpeedUp, 0.3f, "攻击速度+20%"),
        ballBuff(102, EAttrType::crit, 0.3f, "暴击+20%"),
        // Slows lent by the spider's web and the big ice pool while a fighter stands inside.
        attribute(200, EAttrType::moveSpeedUp, -0.2f, "移动速度-20%"),
        attribute(201, EAttrType::moveSpeedUp, -0.3f, "移动速度-30%"),
    };
    // Saves reallocations while the loops append. It sets capacity only, so an outdated count
    // would not lose or add rows.
    rows.reserve(rowCount);

    int n = 1;
    for (const Variant& v : variants) rows.push_back(variant(2000 + n++, v.skill, v.firstText));
    // Counting starts again so that both rows of a skill get the same n.
    n = 1;
    for (const Variant& v : variants) rows.push_back(variant(3000 + n++, v.skill, v.secondText));

    for (const StepGroup& g : stepGroups) {
        for (int k = 1; k <= g.steps; ++k) {
            // Group 9 with k = 20 gives row 10920, which adds 0.2 to fireUp. The cast comes before
            // the division, as an integer division would turn each of these steps into 0.
            rows.push_back(attribute(10000 + 100 * g.group + k, g.type, static_cast<float>(k) / 100.0f,
                                     std::string(g.label) + "+" + std::to_string(k) + "%"));
        }
    }
    return rows;
}
