/*
 * Builds the monster rows in two passes. Each entry of lines is expanded by fromClass, which fills
 * in the columns its class shares, and create then overwrites some columns of the two spiders and
 * two chests. A change to a class column in fromClass therefore reaches these four only where
 * create leaves that column alone.
 */
#include "data/tables/combat/TMonster.h"

#include <iterator>
#include <string>

namespace {

// What sets one monster apart from the others of its class.
struct Line {
    int id;
    // A pointer to a literal keeps Line usable in a constexpr array; fromClass copies the text
    // into the row's std::string.
    const char* name;
    int type;
    float moveSpeed;
    float attackScope;
    int attackAction;  // the second entry of the action list (an escape for the chests)
};

// Entries are positional, so their values must follow the field order of Line. The type picks the
// shared columns, which also applies to the chests at the end.
constexpr Line lines[] = {
    {1, "剑守卫", 1, 2.6f, 0.5f, 200001},
    {2, "魔法守卫", 1, 1.8f, 5, 200006},
    {3, "枪守卫", 1, 2.4f, 0.8f, 200007},
    {4, "小恶魔", 1, 2.8f, 2, 201001},
    {5, "史莱姆", 1, 1.6f, 4, 200008},
    {6, "恶魔巫师", 2, 2.4f, 4, 200009},
    {7, "大棒绿憨憨", 2, 3, 1.2f, 200003},
    {8, "菜刀绿憨憨", 1, 2, 3, 200010},
    {9, "小毒水", 2, 2.8f, 1, 200002},
    {10, "咕咕鸡", 1, 3.6f, 0.5f, 200011},
    {11, "绿嘴巴", 2, 2.6f, 4, 200012},
    {12, "骨骨战士", 1, 2.6f, 0.5f, 200013},
    {13, "骨骨射手", 1, 1.8f, 4, 200014},
    {14, "铁铲绿憨憨", 1, 2.6f, 0.5f, 200015},
    {15, "铁锅绿憨憨", 1, 2.4f, 0.7f, 200016},
    {16, "小火苗", 1, 3, 0.4f, 200029},
    {17, "红嘴巴", 2, 3, 2, 200017},
    {18, "蓝嘴巴", 2, 2.5f, 4, 200018},
    {19, "小水怪", 1, 2.4f, 1, 200002},
    {20, "飞斧恶魔", 1, 2.4f, 3, 200019},
    {21, "大剑恶魔", 1, 2.6f, 0.5f, 200020},
    {22, "咬咬机器人", 1, 3.2f, 0.5f, 200021},
    {23, "自爆机器人", 1, 3.5f, 0.8f, 200004},
    {24, "雷管机器人", 2, 3.6f, 1.2f, 200005},
    {25, "咩咩羊", 1, 2.5f, 1.6f, 201002},
    {26, "咩咩公主", 2, 2.8f, 2, 201003},
    {27, "机械咩咩", 1, 2, 1.6f, 201004},
    {28, "阿里巴巴", 1, 2.6f, 0.5f, 200024},
    {29, "阿里波波", 2, 2.6f, 5, 200025},
    {30, "骨骨法师", 2, 2.2f, 5, 200026},
    {31, "骨骨收割者", 2, 2.8f, 4, 200027},
    {32, "骨骨狂战士", 1, 2.6f, 0.5f, 200028},
    {33, "咕咕天使", 2, 3, 5, 200030},
    {34, "咯咯鸡", 1, 2.8f, 3, 200031},
    {35, "线圈机器人", 1, 2, 4.2f, 200032},
    {36, "警报机器人", 1, 2.4f, 0.6f, 200033},
    {37, "红眼机器人", 1, 1.8f, 4, 200034},
    {38, "迷你蛛", 1, 2.8f, 0.5f, 200037},
    {39, "眯眼蜘蛛", 2, 2.4f, 3.5f, 200038},
    {40, "疯狂农夫", 1, 2.6f, 0.5f, 200039},
    {41, "恶魔草人", 2, 2.4f, 4, 200040},
    {2001, "小宝箱", 1, 3, 0, 500001},
    {2002, "大宝箱", 2, 3, 0, 500002},
};

// The columns every monster of a class shares.
TMonster fromClass(const Line& line) {
    // Any type other than 2 gets the normal columns, so a boss entry of type 3 would need its own
    // values here.
    const bool elite = line.type == 2;
    return {
        .id = line.id,
        .name = line.name,
        .type = line.type,
        .miniType = {0},
        .power = elite ? 30 : 10,
        .attack = elite ? 25 : 20,
        .crit = elite ? 0.2f : 0.1f,
        .hp = elite ? 300 : 100,
        .defense = 0,
        .moveSpeed = line.moveSpeed,
        .attackScope = line.attackScope,
        .gold = elite ? 8 : 3,
        .prefab = "Monster_" + std::to_string(line.id),
        .actionArr = {400001, line.attackAction, 300001, 100001},
    };
}

}  // namespace

std::vector<TMonster> TMonster::create() {
    std::vector<TMonster> rows;
    rows.reserve(std::size(lines));
    for (const Line& line : lines) {
        rows.push_back(fromClass(line));
    }

    // The monsters that break their class's columns.
    for (TMonster& m : rows) {
        // Matches on id, so the order of lines is free. A column not set here keeps its class
        // value: the big chest stays at power 30, the small one at 10.
        switch (m.id) {
        case 38:  // mini spider
            // At power 7 instead of 10, a budget of 100 holds 14 of these rather than 10.
            m.power = 7;
            m.attack = 15;
            m.hp = 70;
            break;
        case 39:  // squinting spider
            m.power = 32;
            m.attack = 26;
            m.hp = 320;
            break;
        case 2001:  // small chest
            m.miniType = {1, 20};
            m.attack = 1;
            m.hp = 400;
            m.gold = 30;
            break;
        case 2002:  // big chest
            m.miniType = {1, 50};
            m.attack = 1;
            // Undoes the 0.2 that the chest gets as an elite.
            m.crit = 0.1f;
            m.hp = 1200;
            m.gold = 60;
            break;
        default:
            break;
        }
    }
    return rows;
}
