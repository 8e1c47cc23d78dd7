/*
 * Spot-checks the material, tool and resource tables and the naming rules inside them. Sample rows
 * are compared column by column, and whole-table loops then test what must hold for the other
 * rows, such as unique icons and names. Ids carry meaning here: an orb's id leads to its skill and
 * a random-equipment tool's id encodes its quality and part, so renumbering a row breaks its other
 * columns.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TableTestHelpers.h"
#include "data/tables/progress/EMaterialType.h"
#include "data/tables/progress/TMaterial.h"
#include "data/tables/progress/TRes.h"
#include "data/tables/progress/TTool.h"

namespace {

// Looks the row up by the expected id and compares the remaining columns one by one, so that a
// failure names the column.
void expectMaterial(const TMaterial& expected) {
    // Kept in a local because row points into this vector.
    const std::vector<TMaterial> materials = TMaterial::create();
    const TMaterial* row = findRow(materials, expected.id);
    // A fatal failure returns from this helper only; the calling test goes on to its next
    // material.
    ASSERT_NE(row, nullptr) << "material " << expected.id;
    SCOPED_TRACE("material " + std::to_string(expected.id));
    EXPECT_EQ(row->type, expected.type);
    EXPECT_EQ(row->typeInfo, expected.typeInfo);
    EXPECT_EQ(row->index, expected.index);
    EXPECT_EQ(row->name, expected.name);
    EXPECT_EQ(row->quality, expected.quality);
    EXPECT_EQ(row->icon, expected.icon);
    EXPECT_EQ(row->describe, expected.describe);
}

TEST(ItemTablesTest, MaterialsOfEachKind) {
    const std::string stone = "刻有魔法符文的神秘符石，是升级武器所需材料。";
    const std::string orb = "蕴含特定魔法能量的宝珠，是升级技能的所需材料。";
    // Ids group the kinds: rune stones from 101, skill orbs from 201 and the hero badge at 301. A
    // stone's typeInfo holds its part number, an orb's the id of its skill.
    expectMaterial({.id = 101, .type = 1, .typeInfo = "1", .index = 1, .name = "武器符石", .quality = 2,
                    .icon = "scroll_1", .describe = stone});
    expectMaterial({.id = 106, .type = 1, .typeInfo = "6", .index = 6, .name = "靴子符石", .quality = 2,
                    .icon = "scroll_6", .describe = stone});
    expectMaterial({.id = 201, .type = 2, .typeInfo = "101", .index = 1, .name = "伤心暴雪宝珠", .quality = 2,
                    .icon = "mat_201", .describe = orb});
    expectMaterial({.id = 229, .type = 2, .typeInfo = "129", .index = 29, .name = "剧毒标枪宝珠", .quality = 2,
                    .icon = "mat_229", .describe = orb});
    expectMaterial({.id = 236, .type = 2, .typeInfo = "136", .index = 36, .name = "毁灭火雨宝珠", .quality = 2,
                    .icon = "mat_236", .describe = orb});
    expectMaterial({.id = 301, .type = 3, .typeInfo = "", .index = 1, .name = "英雄徽章", .quality = 2,
                    .icon = "mat_301", .describe = "金光闪闪的奖章，是升级英雄的材料。"});
}

TEST(ItemTablesTest, EachOrbNamesItsSkillAndIconsAreDistinct) {
    // Sets drop duplicates, so among 43 materials two sharing an icon or a name would leave only
    // 42 entries.
    std::set<std::string> icons;
    std::set<std::string> names;
    for (const TMaterial& m : TMaterial::create()) {
        icons.insert(m.icon);
        names.insert(m.name);
        if (m.type == static_cast<int>(EMaterialType::skillOrb)) {
            // Orb 229 must name skill 129.
            EXPECT_EQ(m.typeInfo, std::to_string(m.id - 100)) << "orb " << m.id;
            EXPECT_TRUE(m.name.ends_with("宝珠")) << "orb " << m.id;
        }
    }
    EXPECT_EQ(icons.size(), 43u);
    EXPECT_EQ(names.size(), 43u);
}

TEST(ItemTablesTest, ToolsOfEachKind) {
    struct Case {
        int id;
        std::vector<int> typeInfo;
        std::string name;
        int quality;
        std::string icon;
        std::string describe;
    };
    // For the random equipment, typeInfo is quality then part, and the id is 1000 + 10 × quality +
    // part: {3, 6} gives 1036. The icon follows the part as well. Tool 2001 instead lists the rune
    // stones it can yield, materials 101 to 106.
    const Case cases[] = {
        {1021, {2, 1}, "随机优秀武器", 2, "part_1", "随机获得一件优秀品质武器"},
        {1036, {3, 6}, "随机精良靴子", 3, "part_6", "随机获得一件精良品质靴子"},
        {1041, {4, 1}, "随机史诗武器", 4, "part_1", "随机获得一件史诗品质武器"},
        {1045, {4, 5}, "随机史诗胸甲", 4, "part_5", "随机获得一件史诗品质胸甲"},
        {1056, {5, 6}, "随机传说靴子", 5, "part_6", "随机获得一件传说品质靴子"},
        {2001, {101, 102, 103, 104, 105, 106}, "随机符石", 2, "tool_2001", "随机获得一个符石"},
    };
    const std::vector<TTool> tools = TTool::create();
    for (const Case& c : cases) {
        SCOPED_TRACE("tool " + std::to_string(c.id));
        const TTool* row = findRow(tools, c.id);
        ASSERT_NE(row, nullptr);
        // Type 2 marks the random rune stone, type 1 the random equipment pieces.
        EXPECT_EQ(row->type, c.id == 2001 ? 2 : 1);
        EXPECT_EQ(row->typeInfo, c.typeInfo);
        EXPECT_EQ(row->name, c.name);
        EXPECT_EQ(row->quality, c.quality);
        EXPECT_EQ(row->icon, c.icon);
        EXPECT_EQ(row->describe, c.describe);
    }
}

TEST(ItemTablesTest, ResourcesCarryTheirFrames) {
    const std::vector<TRes> res = TRes::create();
    EXPECT_EQ(findRow(res, 1)->name, "金币");
    EXPECT_EQ(findRow(res, 2)->quality, 4);  // crystals get the epic frame
    EXPECT_EQ(findRow(res, 4)->describe, "冒险可以获得，提升玩家等级！");
    for (const TRes& r : res) {
        // Resource 1 uses res_1, so a new resource needs a picture named after its id.
        EXPECT_EQ(r.icon, "res_" + std::to_string(r.id));
    }
}

}  // namespace
