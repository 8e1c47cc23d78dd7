/*
 * Joins two tables by emitter id to build the emitter rows. One constant array lists the ids with
 * their labels and fixes which rows exist and in what order; a map, built afresh for each call,
 * holds the firing columns, with many ids sharing one pattern. The final loop walks the array,
 * looks each id up in the map and falls back to the default pattern when there is no entry. A new
 * emitter therefore needs a line in the array, and a map entry as soon as it differs from the
 * default.
 */
#include "data/tables/combat/TEmitter.h"

#include <initializer_list>
#include <iterator>
#include <map>

namespace {

// Pairs an id with its label. The id is the key of the join, while labels may repeat: 45 and 46
// share one, and so do 1370, 1371 and 1372. Ids must stay unique here, because each array entry
// yields its own row and a repeated id would yield two.
struct Name {
    int id;
    // Points at a string literal, which lives as long as the program, so nothing has to own or
    // free it and the array can be constexpr.
    const char* name;
};

// Every emitter in table order. Each skill variant row sits right after its base.
constexpr Name names[] = {
    {3, "史莱姆-攻击"}, {11, "魔法守卫-攻击"}, {12, "恶魔巫师-攻击"}, {14, "小恶魔-突刺"},
    {15, "枪守卫-攻击"}, {16, "剑守卫-攻击"}, {17, "大棒绿憨憨-攻击"}, {22, "菜刀绿憨憨-攻击"},
    {23, "小毒水-攻击"}, {27, "咕咕鸡攻击"}, {28, "绿嘴巴-攻击"}, {29, "骨骨射手-攻击"},
    {30, "骨骨战士-攻击"}, {33, "铁铲绿憨憨-攻击"}, {34, "铁锅绿憨憨-攻击"}, {44, "火焰大嘴巴-攻击"},
    {45, "冰霜大嘴巴-攻击"}, {46, "冰霜大嘴巴-攻击"}, {47, "小毒水-毒池"}, {48, "小水怪-攻击"},
    {49, "飞斧恶魔-攻击"}, {50, "大剑恶魔-攻击"}, {51, "咬咬机器人-攻击"}, {52, "自爆机器人-爆炸"},
    {53, "雷管机器人-爆炸"}, {54, "咩咩羊-冲锋"}, {55, "咩咩公主-冲锋"}, {56, "咩咩公主-火焰"},
    {57, "机械咩咩-冲锋"}, {58, "机械咩咩-自爆"}, {59, "阿里巴巴-攻击"}, {60, "阿里波波-攻击"},
    {61, "骨骨法师-攻击"}, {62, "骨骨收割者-攻击"}, {63, "骨骨狂战士-攻击"}, {64, "小火苗攻击"},
    {65, "咕咕天使-攻击"}, {66, "咕咕天使-爆炸蛋"}, {67, "咯咯鸡-攻击"}, {68, "咯咯鸡-爆炸蛋"},
    {69, "线圈机器人-攻击"}, {70, "警报机器人-攻击"}, {71, "红眼机器人-攻击"}, {72, "陷阱-地刺"},
    {73, "陷阱-自动地刺"}, {74, "陷阱-地火"}, {75, "陷阱-地火-大"}, {76, "迷你蛛-攻击"},
    {77, "眯眼蜘蛛-攻击"}, {78, "眯眼蜘蛛-蛛网"}, {79, "陷阱-电锯"}, {80, "陷阱-冰池-大"},
    {81, "疯狂农夫-攻击"}, {82, "恶魔草人-攻击"},
    {101, "主角攻击1"}, {102, "主角攻击2"}, {103, "主角攻击3"}, {104, "主角攻击4"},
    {1010, "技能-灼热之地"}, {1011, "技能-灼热之地1"}, {1012, "技能-灼热之地2"},
    {1020, "技能-多重射击"}, {1021, "技能-多重射击1"}, {1022, "技能-多重射击2"},
    {1030, "技能-怒焰蝠群"}, {1031, "技能-怒焰蝠群1"}, {1032, "技能-怒焰蝠群2"},
    {1040, "技能-伤心暴雪"}, {1041, "技能-伤心暴雪1"}, {1042, "技能-伤心暴雪2"},
    {1050, "技能-寒霜飞轮"}, {1051, "技能-寒霜飞轮1"}, {1052, "技能-寒霜飞轮2"},
    {1060, "技能-暗影飞弹"}, {1061, "技能-暗影飞弹1"}, {1062, "技能-暗影飞弹2"},
    {1070, "技能-荆棘回旋"}, {1071, "技能-荆棘回旋1"}, {1072, "技能-荆棘回旋2"},
    {1080, "技能-烈焰火环"}, {1081, "技能-烈焰火环1"}, {1082, "技能-烈焰火环2"},
    {1090, "技能-雷霆之怒"}, {1091, "技能-雷霆之怒1"}, {1092, "技能-雷霆之怒2"},
    {1100, "技能-雷光珠"}, {1101, "技能-雷光珠1"}, {1102, "技能-雷光珠2"},
    {1110, "技能-巨噬黑洞"}, {1111, "技能-巨噬黑洞1"}, {1112, "技能-巨噬黑洞2"},
    {1120, "技能-烈毒箭雨"}, {1121, "技能-烈毒箭雨1"}, {1122, "技能-烈毒箭雨2"},
    {1130, "技能-混乱投掷"}, {1131, "技能-混乱投掷1"}, {1132, "技能-混乱投掷2"},
    {1140, "技能-陨石轰击"}, {1141, "技能-陨石轰击1"}, {1142, "技能-陨石轰击2"},
    {1150, "技能-冰封球"}, {1151, "技能-冰封球1"}, {1152, "技能-冰封球2"},
    {1160, "技能-冰封球-冰晶"}, {1161, "技能-冰封球-冰晶1"}, {1162, "技能-冰封球-冰晶2"},
    {1170, "技能-电能射线"}, {1171, "技能-电能射线1"}, {1172, "技能-电能射线2"},
    {1180, "技能-巫毒图腾"}, {1181, "技能-巫毒图腾1"}, {1182, "技能-巫毒图腾2"},
    {1190, "技能-静电领域"}, {1191, "技能-静电领域1"}, {1192, "技能-静电领域2"},
    {1200, "技能-爆裂箭"}, {1201, "技能-爆裂箭1"}, {1202, "技能-爆裂箭2"},
    {1210, "技能-爆裂箭-爆炸"}, {1211, "技能-爆裂箭-爆炸1"}, {1212, "技能-爆裂箭-爆炸2"},
    {1220, "技能-天堂之拳"}, {1221, "技能-天堂之拳1"}, {1222, "技能-天堂之拳2"},
    {1230, "技能-天堂之拳-电球"}, {1231, "技能-天堂之拳-电球1"}, {1232, "技能-天堂之拳-电球2"},
    {1240, "技能-剧毒之池"}, {1241, "技能-剧毒之池1"}, {1242, "技能-剧毒之池2"},
    {1250, "技能-暗影冲击"}, {1251, "技能-暗影冲击1"}, {1252, "技能-暗影冲击2"},
    {1260, "技能-藤蔓突袭"}, {1261, "技能-藤蔓突袭1"}, {1262, "技能-藤蔓突袭2"},
    {1270, "技能-爆爆蘑菇"}, {1271, "技能-爆爆蘑菇1"}, {1272, "技能-爆爆蘑菇2"},
    {1280, "技能-爆爆蘑菇-爆炸"}, {1281, "技能-爆爆蘑菇-爆炸1"}, {1282, "技能-爆爆蘑菇-爆炸2"},
    {1290, "技能-冰心魔晶"}, {1291, "技能-冰心魔晶1"}, {1292, "技能-冰心魔晶2"},
    {1300, "技能-黑暗之渊"}, {1301, "技能-黑暗之渊1"}, {1302, "技能-黑暗之渊2"},
    {1310, "技能-暗影飞刀"}, {1311, "技能-暗影飞刀1"}, {1312, "技能-暗影飞刀2"},
    {1320, "技能-追影法球"}, {1321, "技能-追影法球1"}, {1322, "技能-追影法球2"},
    {1330, "技能-追影法球-爆炸"}, {1331, "技能-追影法球-爆炸1"}, {1332, "技能-追影法球-爆炸2"},
    {1340, "技能-闪电标枪"}, {1341, "技能-闪电标枪1"}, {1342, "技能-闪电标枪2"},
    {1350, "技能-闪电标枪-毒雾"}, {1351, "技能-闪电标枪-毒雾1"}, {1352, "技能-闪电标枪-毒雾2"},
    {1360, "技能-冰霜之石"}, {1361, "技能-冰霜之石1"}, {1362, "技能-冰霜之石2"},
    {1370, "技能-烈焰之墙"}, {1371, "技能-烈焰之墙"}, {1372, "技能-烈焰之墙"},
    {1380, "技能-烈焰之墙-烈焰"}, {1381, "技能-烈焰之墙-烈焰"}, {1382, "技能-烈焰之墙-烈焰"},
    {1390, "技能-闪电链"}, {1391, "技能-闪电链"}, {1392, "技能-闪电链"},
    {1400, "技能-暗影射线"}, {1401, "技能-暗影射线"}, {1402, "技能-暗影射线"},
    {1410, "技能-暴走雪球"}, {1411, "技能-暴走雪球"}, {1412, "技能-暴走雪球"},
    {1420, "技能-暴走雪球-爆炸"}, {1421, "技能-暴走雪球-爆炸"}, {1422, "技能-暴走雪球-爆炸"},
    {1430, "技能-孢子飞弹"}, {1431, "技能-孢子飞弹"}, {1432, "技能-孢子飞弹"},
    {1440, "技能-毁灭火雨"}, {1441, "技能-毁灭火雨"}, {1442, "技能-毁灭火雨"},
    {1450, "技能-毁灭火雨-灼烧"}, {1451, "技能-毁灭火雨-灼烧"}, {1452, "技能-毁灭火雨-灼烧"},
    {30110, "技能-闪电箭"}, {30120, "技能-闪电箭-电弧"}, {30210, "技能-暗影旋珠"},
    {30220, "技能-寒光斩"}, {30310, "技能-烈焰轰击"},
};

// The columns of a row besides id, name and bulletId. The member defaults are the default row:
// a single bullet fired once, at once, straight along the spawn direction.
struct Pattern {
    // Takes the values 1 to 3 in this table and decides how typeInfo is laid out. Types 2 and 3
    // also need their own prefab, since the default one goes with type 1. Keep the members in this
    // order: the designated initializers below must follow the order of declaration, so moving a
    // member stops them compiling.
    int type = 1;
    // Holds three values for types 1 and 3 and two for type 2, so a type 2 row must set it or it
    // keeps the three zeros. For type 1 the second value is the radius. In several rows the first
    // value times bulletNum makes a full 360, as 72 x 5 does for id 28 and 120 x 3 for id 44;
    // changing one factor alone breaks that product.
    std::vector<float> typeInfo{0, 0, 0};
    // Filled just by rows on two prefabs: one value with Emitter_102, as {11} for id 1260, and two
    // with Emitter_106, as {8, 4} for id 1390. Elsewhere it stays empty.
    std::vector<float> otherInfo{};
    // In each row that sets a shotInterval, shotInterval x shotTimes comes to no more than this:
    // 0.1 x 30 = 3 against 4 for id 1040, and 0.28 x 20 = 5.6 against 6 for id 1300. Check the
    // product again after changing any of the three columns.
    float lifeTime = 0;
    float shotInterval = 0;
    // Upgraded variants often raise this together with another column. Id 1041 goes from 30 to 40
    // and lengthens lifeTime from 4 to 5, while id 1301 goes from 20 to 30 and shortens
    // shotInterval from 0.28 to 0.18, giving 5.4 within the same lifeTime of 6.
    int shotTimes = 1;
    // Separate from shotTimes: id 1120 sets both, with 5 shotTimes and a bulletNum of 4, while id
    // 1020 sets just this one, to 7.
    int bulletNum = 1;
    // Set above 0 just by the rows on Emitter_101, Emitter_103 and Emitter_105; the upgrade of
    // 1290 widens it from 4 to 6.
    float targetScope = 0;
    bool isFollow = false;
    // Chosen apart from type, so one type can run on several templates: type 2 rows use Emitter_2,
    // except 1300 to 1302, which name Emitter_104.
    std::string prefab = "Emitter_1";
};

// Names one column and leaves the others to the member defaults. singleBulletAt(0.3f) gives type
// 1, typeInfo {0, 0.3, 0}, one shot, one bullet and Emitter_1. A change to a default in Pattern
// therefore reaches every id set through this helper.
Pattern singleBulletAt(float radius) { return {.typeInfo = {0, radius, 0}}; }

// Collects the firing columns by id. Skill variants 1 and 2 of a base share one pattern
// throughout, and where the upgrade leaves the firing unchanged the base shares it too, as with
// 1320, 1321 and 1322. An id entered here but absent from names produces no row.
std::map<int, Pattern> patterns() {
    std::map<int, Pattern> byId;
    // Stores one pattern under several ids. The parameter types are spelled out because a braced
    // list cannot be deduced for an auto parameter. Each call must give the full pattern: columns
    // it leaves out take the defaults of Pattern, not the values of an earlier call or of the base
    // skill.
    auto set = [&byId](std::initializer_list<int> ids, const Pattern& pattern) {
        // Each id gets its own copy, vectors included. Setting an id a second time replaces its
        // whole pattern, so the last call wins.
        for (int id : ids) byId[id] = pattern;
    };
    // Single-bullet fans that differ from the default only in their radius.
    set({14, 17, 23, 27, 47, 48, 52, 53, 54, 55, 57, 58, 64, 66, 68, 70, 72, 73, 74, 75, 78, 80,
         1010, 1011, 1012, 1030, 1031, 1032, 1110, 1111, 1112, 1160, 1161, 1162, 1190, 1191, 1192,
         1210, 1211, 1212, 1240, 1241, 1242, 1250, 1251, 1252, 1280, 1281, 1282, 1330, 1331, 1332,
         1410, 1411, 1412, 1420, 1421, 1422, 1450, 1451, 1452},
        singleBulletAt(0));
    set({3, 15, 29, 34, 71, 76, 77}, singleBulletAt(0.2f));
    set({11, 16, 22, 30, 33, 49, 50, 51, 59, 62, 63, 81, 101, 102, 103, 104, 1070, 1071, 1072,
         1150, 1151, 1152, 1200, 1201, 1202, 30110},
        singleBulletAt(0.3f));
    set({1340, 1341, 1342, 30220}, singleBulletAt(0.4f));

    // Everything else, with every column that differs from the default row.
    set({12}, {.type = 2, .typeInfo = {1.5f, 0}, .bulletNum = 3, .prefab = "Emitter_2"});
    set({28}, {.type = 1, .typeInfo = {72, 0.3f, 0}, .bulletNum = 5});
    set({44}, {.type = 3, .typeInfo = {120, 2, 180}, .lifeTime = 3, .bulletNum = 3, .isFollow = true,
               .prefab = "Emitter_3"});
    set({45}, {.type = 2, .typeInfo = {0, 0}, .prefab = "Emitter_2"});
    set({46}, {.type = 1, .typeInfo = {60, 0.3f, 1}, .bulletNum = 6});
    set({56}, {.type = 1, .typeInfo = {0, 0, 0}, .otherInfo = {11}, .lifeTime = 1, .shotInterval = 0.05f,
               .shotTimes = 6, .prefab = "Emitter_102"});
    set({60}, {.type = 1, .typeInfo = {0, 0, 0}, .otherInfo = {15}, .lifeTime = 1, .shotInterval = 0.05f,
               .shotTimes = 6, .prefab = "Emitter_102"});
    set({61}, {.type = 1, .typeInfo = {25, 0.3f, 0}, .bulletNum = 3});
    set({65}, {.type = 2, .typeInfo = {1.2f, 0}, .bulletNum = 3, .prefab = "Emitter_2"});
    set({67}, {.type = 2, .typeInfo = {0.3f, 1}, .prefab = "Emitter_2"});
    set({69}, {.type = 2, .typeInfo = {0.2f, 0}, .lifeTime = 0.5f, .shotInterval = 0.4f, .prefab = "Emitter_2"});
    set({79}, {.type = 1, .typeInfo = {0, 0, 0}, .isFollow = true});
    set({82}, {.type = 1, .typeInfo = {0, 0.1f, 1}, .lifeTime = 2, .shotInterval = 0.2f, .shotTimes = 10,
               .isFollow = true});
    set({1020}, {.type = 1, .typeInfo = {16, 0.3f, 0}, .bulletNum = 7});
    set({1021, 1022}, {.type = 1, .typeInfo = {16, 0.3f, 0}, .bulletNum = 11});
    set({1040}, {.type = 2, .typeInfo = {2, 0}, .lifeTime = 4, .shotInterval = 0.1f, .shotTimes = 30,
                 .prefab = "Emitter_2"});
    set({1041, 1042}, {.type = 2, .typeInfo = {2, 0}, .lifeTime = 5, .shotInterval = 0.1f, .shotTimes = 40,
                       .prefab = "Emitter_2"});
    set({1050, 1051, 1052}, {.type = 3, .typeInfo = {0, 0.01f, 0}, .lifeTime = 2, .bulletNum = 2,
                             .prefab = "Emitter_301"});
    set({1060}, {.type = 1, .typeInfo = {40, 0.3f, 0}, .bulletNum = 9});
    set({1061, 1062}, {.type = 1, .typeInfo = {26, 0.3f, 0}, .bulletNum = 14});
    set({1080}, {.type = 3, .typeInfo = {120, 2, 480}, .lifeTime = 3, .bulletNum = 3, .isFollow = true,
                 .prefab = "Emitter_3"});
    set({1081, 1082}, {.type = 3, .typeInfo = {120, 2, 720}, .lifeTime = 3, .bulletNum = 3, .isFollow = true,
                       .prefab = "Emitter_3"});
    set({1090}, {.type = 2, .typeInfo = {2, 0}, .lifeTime = 2, .shotInterval = 0.1f, .shotTimes = 10,
                 .prefab = "Emitter_2"});
    set({1091, 1092}, {.type = 2, .typeInfo = {2, 0}, .lifeTime = 2, .shotInterval = 0.08f, .shotTimes = 14,
                       .prefab = "Emitter_2"});
    set({1100, 1101, 1102}, {.type = 1, .typeInfo = {20, 0.3f, 0}, .bulletNum = 3});
    set({1120}, {.type = 2, .typeInfo = {2.4f, 0}, .lifeTime = 1, .shotInterval = 0.04f, .shotTimes = 5,
                 .bulletNum = 4, .prefab = "Emitter_2"});
    set({1121, 1122}, {.type = 2, .typeInfo = {2.4f, 0}, .lifeTime = 1, .shotInterval = 0.04f, .shotTimes = 7,
                       .bulletNum = 4, .prefab = "Emitter_2"});
    set({1130}, {.type = 2, .typeInfo = {1.8f, 1}, .lifeTime = 1, .shotInterval = 0.04f, .shotTimes = 5,
                 .bulletNum = 2, .prefab = "Emitter_2"});
    set({1131, 1132}, {.type = 2, .typeInfo = {1.8f, 1}, .lifeTime = 1, .shotInterval = 0.04f, .shotTimes = 5,
                       .bulletNum = 3, .prefab = "Emitter_2"});
    set({1140, 1141, 1142}, {.type = 2, .typeInfo = {0.1f, 0}, .prefab = "Emitter_2"});
    set({1170}, {.type = 1, .typeInfo = {15, 0.2f, 0}, .bulletNum = 5});
    set({1171, 1172}, {.type = 1, .typeInfo = {15, 0.2f, 0}, .bulletNum = 7});
    set({1180}, {.type = 1, .typeInfo = {15, 0.1f, 0}, .lifeTime = 6, .shotInterval = 0.5f, .shotTimes = 10,
                 .bulletNum = 3, .targetScope = 4, .prefab = "Emitter_101"});
    set({1181, 1182}, {.type = 1, .typeInfo = {15, 0.1f, 0}, .lifeTime = 6, .shotInterval = 0.5f, .shotTimes = 10,
                       .bulletNum = 5, .targetScope = 4, .prefab = "Emitter_101"});
    set({1220, 1221, 1222}, {.type = 2, .typeInfo = {0, 0}, .prefab = "Emitter_2"});
    set({1230}, {.type = 1, .typeInfo = {45, 0.3f, 0}, .bulletNum = 8});
    set({1231, 1232}, {.type = 1, .typeInfo = {30, 0.3f, 0}, .bulletNum = 12});
    set({1260}, {.type = 1, .typeInfo = {0, 0, 0}, .otherInfo = {11}, .lifeTime = 2, .shotInterval = 0.1f,
                 .shotTimes = 6, .prefab = "Emitter_102"});
    set({1261, 1262}, {.type = 1, .typeInfo = {0, 0, 0}, .otherInfo = {11}, .lifeTime = 2, .shotInterval = 0.1f,
                       .shotTimes = 9, .prefab = "Emitter_102"});
    set({1270}, {.type = 2, .typeInfo = {2, 0}, .lifeTime = 2, .bulletNum = 7, .prefab = "Emitter_2"});
    set({1271, 1272}, {.type = 2, .typeInfo = {2, 0}, .lifeTime = 2, .bulletNum = 11, .prefab = "Emitter_2"});
    set({1290}, {.type = 1, .typeInfo = {0, 0.1f, 0}, .lifeTime = 6, .shotInterval = 0.5f, .shotTimes = 10,
                 .targetScope = 4, .prefab = "Emitter_103"});
    set({1291, 1292}, {.type = 1, .typeInfo = {0, 0.1f, 0}, .lifeTime = 6, .shotInterval = 0.5f, .shotTimes = 10,
                       .targetScope = 6, .prefab = "Emitter_103"});
    set({1300}, {.type = 2, .typeInfo = {2, 1}, .lifeTime = 6, .shotInterval = 0.28f, .shotTimes = 20,
                 .prefab = "Emitter_104"});
    set({1301, 1302}, {.type = 2, .typeInfo = {2, 1}, .lifeTime = 6, .shotInterval = 0.18f, .shotTimes = 30,
                       .prefab = "Emitter_104"});
    set({1310}, {.type = 1, .typeInfo = {20, 0.3f, 0}, .bulletNum = 3});
    set({1311, 1312}, {.type = 1, .typeInfo = {20, 0.3f, 0}, .bulletNum = 5});
    set({1320, 1321, 1322}, {.type = 1, .typeInfo = {25, 0.3f, 0}, .bulletNum = 5});
    set({1350, 1351, 1352}, {.type = 1, .typeInfo = {0, 0, 0}, .otherInfo = {9}, .lifeTime = 2,
                             .shotInterval = 0.11f, .shotTimes = 5, .prefab = "Emitter_102"});
    set({1360}, {.type = 1, .typeInfo = {0, 0.1f, 0}, .lifeTime = 6, .shotInterval = 0.5f, .shotTimes = 10,
                 .targetScope = 4, .prefab = "Emitter_105"});
    set({1361, 1362}, {.type = 1, .typeInfo = {0, 0.1f, 0}, .lifeTime = 6, .shotInterval = 0.35f, .shotTimes = 14,
                       .targetScope = 4, .prefab = "Emitter_105"});
    set({1370, 1371, 1372}, {.type = 1, .typeInfo = {90, 0, 0}, .bulletNum = 4});
    set({1380}, {.type = 1, .typeInfo = {0, 0, 0}, .otherInfo = {6}, .lifeTime = 2, .shotInterval = 0.1f,
                 .shotTimes = 4, .prefab = "Emitter_102"});
    set({1381, 1382}, {.type = 1, .typeInfo = {0, 0, 0}, .otherInfo = {6}, .lifeTime = 2, .shotInterval = 0.1f,
                       .shotTimes = 6, .prefab = "Emitter_102"});
    set({1390}, {.type = 1, .typeInfo = {0, 0.2f, 0}, .otherInfo = {8, 4}, .prefab = "Emitter_106"});
    set({1391, 1392}, {.type = 1, .typeInfo = {0, 0.2f, 0}, .otherInfo = {12, 4}, .prefab = "Emitter_106"});
    set({1400}, {.type = 3, .typeInfo = {180, 0, 180}, .lifeTime = 4, .bulletNum = 2, .prefab = "Emitter_3"});
    set({1401, 1402}, {.type = 3, .typeInfo = {180, 0, 270}, .lifeTime = 4, .bulletNum = 2, .prefab = "Emitter_3"});
    set({1430}, {.type = 1, .typeInfo = {60, 0.3f, 0}, .bulletNum = 6});
    set({1431, 1432}, {.type = 1, .typeInfo = {40, 0.3f, 0}, .bulletNum = 9});
    set({1440}, {.type = 2, .typeInfo = {3, 0}, .lifeTime = 1.5f, .shotInterval = 0.1f, .shotTimes = 12,
                 .prefab = "Emitter_2"});
    set({1441, 1442}, {.type = 2, .typeInfo = {3, 0}, .lifeTime = 2.2f, .shotInterval = 0.1f, .shotTimes = 18,
                       .prefab = "Emitter_2"});
    set({30120}, {.type = 1, .typeInfo = {15, 0.3f, 0}, .bulletNum = 5});
    set({30210}, {.type = 3, .typeInfo = {60, 0.01f, 480}, .lifeTime = 1.4f, .bulletNum = 6, .isFollow = true,
                  .prefab = "Emitter_3"});
    set({30310}, {.type = 1, .typeInfo = {0, 0, 0}, .otherInfo = {12}, .lifeTime = 2, .shotInterval = 0.1f,
                  .shotTimes = 8, .prefab = "Emitter_102"});
    return byId;
}

}  // namespace

// Builds a fresh vector on every call. For id 1021 the map supplies typeInfo {16, 0.3, 0} and
// bulletNum 11, the defaults supply one shot and Emitter_1, and the row gets bulletId 1021.
std::vector<TEmitter> TEmitter::create() {
    const std::map<int, Pattern> byId = patterns();
    std::vector<TEmitter> rows;
    // Taken from the array itself, so the reservation stays exact when entries are added.
    rows.reserve(std::size(names));
    for (const Name& n : names) {
        // Uses find because the map is const, and operator[] would need to insert a missing id.
        const auto found = byId.find(n.id);
        // A missing id is no error: it gets the default row. The conditional yields a temporary
        // Pattern in both cases, copied from the map when the id is found, and binding it to a
        // const reference keeps it alive until the end of this iteration.
        const Pattern& p = found != byId.end() ? found->second : Pattern{};
        // The id is written twice, as id and as bulletId, so each emitter names the bullet with
        // its own number. An emitter that should share another's bullet would need a column of its
        // own for it.
        rows.push_back({
            .id = n.id,
            .name = n.name,
            .type = p.type,
            .typeInfo = p.typeInfo,
            .otherInfo = p.otherInfo,
            .lifeTime = p.lifeTime,
            .shotInterval = p.shotInterval,
            .shotTimes = p.shotTimes,
            .bulletNum = p.bulletNum,
            .targetScope = p.targetScope,
            .isFollow = p.isFollow,
            .bulletId = n.id,
            .shotClip = "",
            .prefab = p.prefab,
        });
    }
    // Rows come out in the order of names, not in the order of the set calls.
    return rows;
}
