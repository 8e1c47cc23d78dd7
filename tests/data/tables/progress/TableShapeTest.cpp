/*
 * Runs the same two checks over a list of progress tables: that the ids come out exactly as
 * expected, and that look-ups miss the ids that should be absent. The shape template wraps a row
 * type's create() in callables, so that tables of different types fit one parameter type, and
 * ranges spells out the expected ids. GoogleTest then runs both checks once for each Shape in the
 * list at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/progress/TBox.h"
#include "data/tables/progress/TChallenge.h"
#include "data/tables/progress/TEquip.h"
#include "data/tables/progress/TEquipLevel.h"
#include "data/tables/progress/TEquipPart.h"
#include "data/tables/progress/TEquipType.h"
#include "data/tables/progress/THeroLevel.h"
#include "data/tables/progress/TMaterial.h"
#include "data/tables/progress/TPlayerLevel.h"
#include "data/tables/progress/TPrice.h"
#include "data/tables/progress/TQuality.h"
#include "data/tables/progress/TRes.h"
#include "data/tables/progress/TServer.h"
#include "data/tables/progress/TShopCrystal.h"
#include "data/tables/progress/TSign.h"
#include "data/tables/progress/TSkillBuy.h"
#include "data/tables/progress/TSkillExp.h"
#include "data/tables/progress/TStage.h"
#include "data/tables/progress/TText.h"
#include "data/tables/progress/TTool.h"
#include "data/tables/progress/TTower.h"
#include "TableTestHelpers.h"

namespace {

// Ids from inclusive ranges, in order.
std::vector<int> ranges(std::initializer_list<std::pair<int, int>> spans) {
    // Both ends count: {{1, 23}, {25, 82}} gives 23 + 58 = 81 ids, without 24. Spans are neither
    // sorted nor merged, so they must be written in ascending order and must not overlap.
    std::vector<int> ids;
    for (const auto& [first, last] : spans) {
        for (int id = first; id <= last; ++id) {
            ids.push_back(id);
        }
    }
    return ids;
}

// Holds no row type: a parameterised suite takes a single parameter type, so the row type is
// hidden inside the two functions.
struct Shape {
    // Also becomes the test's name suffix, so it must be unique in the list and made of letters,
    // digits or underscores.
    std::string table;
    std::function<std::vector<int>()> ids;     // as built
    std::function<bool(int)> has;              // a look-up finds a row
    // Must not be empty, as the look-up test reads its front and back.
    std::vector<int> expectedIds;
    std::vector<int> absentIds;
};

// The lambdas capture nothing and call Row::create() only when a test runs them, so listing a
// table does not build it.
template <class Row>
Shape shape(std::string table, std::vector<int> expectedIds, std::vector<int> absentIds) {
    return {std::move(table), [] { return idsOf(Row::create()); },
            [](int id) {
                // The table needs a name: findRow is deleted for temporaries, because its result
                // points into the vector. Here the pointer is only compared with null before the
                // rows go.
                const std::vector<Row> rows = Row::create();
                return findRow(rows, id) != nullptr;
            }, std::move(expectedIds),
            std::move(absentIds)};
}

// Printed by its table's name, where GoogleTest would dump the record's bytes.
void PrintTo(const Shape& shape, std::ostream* os) { *os << shape.table; }

class TableShapeTest : public ::testing::TestWithParam<Shape> {};

TEST_P(TableShapeTest, HasItsRowsInAscendingIdOrder) {
    const Shape& s = GetParam();
    // Comparing whole vectors catches a missing, extra, repeated or misplaced row at once.
    EXPECT_EQ(s.ids(), s.expectedIds);
}

TEST_P(TableShapeTest, FindsNoRowForAnAbsentId) {
    const Shape& s = GetParam();
    // These ids lie just outside the spans, in gaps between them (24 in TText, 107 and 200 in
    // TMaterial) or further off.
    for (int id : s.absentIds) {
        EXPECT_FALSE(s.has(id)) << "id " << id;
    }
    // Without these two a look-up that found nothing at all would pass the loop above.
    EXPECT_TRUE(s.has(s.expectedIds.front()));
    EXPECT_TRUE(s.has(s.expectedIds.back()));
}

// The 21 tables in the order the registry builds them.
INSTANTIATE_TEST_SUITE_P(
    ProgressTables, TableShapeTest,
    ::testing::Values(
        shape<TEquipType>("TEquipType", ranges({{1, 2}}), {0, 3}),
        shape<TShopCrystal>("TShopCrystal", ranges({{1, 9}}), {0, 10}),
        shape<TTool>("TTool", ranges({{1021, 1026}, {1031, 1036}, {1041, 1046}, {1051, 1056}, {2001, 2001}}),
                     {1011, 1027, 1061, 2002, 1}),
        shape<TBox>("TBox", ranges({{1, 3}}), {0, 4}),
        shape<TSkillBuy>("TSkillBuy", ranges({{1, 11}}), {0, 12}),
        shape<THeroLevel>("THeroLevel", ranges({{1, 70}}), {0, 71}),
        shape<TEquipPart>("TEquipPart", ranges({{1, 6}}), {0, 7}),
        shape<TPlayerLevel>("TPlayerLevel", ranges({{1, 60}}), {0, 61}),
        shape<TEquip>("TEquip", ranges({{11101, 11106}, {12101, 12106}, {13101, 13106}, {24101, 24106},
                                        {25101, 25106}, {26101, 26106}}),
                      {11100, 11107, 14101, 21101, 1}),
        shape<TServer>("TServer", ranges({{1, 1}}), {0, 2}),
        shape<TQuality>("TQuality", ranges({{1, 7}}), {0, 8}),
        shape<TPrice>("TPrice", ranges({{1, 100}}), {0, 101}),
        shape<TText>("TText", ranges({{1, 23}, {25, 82}}), {0, 24, 83}),
        shape<TMaterial>("TMaterial", ranges({{101, 106}, {201, 236}, {301, 301}}), {100, 107, 200, 237, 302, 1}),
        shape<TEquipLevel>("TEquipLevel", ranges({{0, 70}}), {-1, 71}),
        shape<TSkillExp>("TSkillExp", ranges({{1, 31}}), {0, 32}),
        shape<TStage>("TStage", ranges({{1, 24}}), {0, 25}),
        shape<TTower>("TTower", ranges({{1, 301}}), {0, 302}),
        shape<TChallenge>("TChallenge", ranges({{1, 3}}), {0, 4}),
        shape<TRes>("TRes", ranges({{1, 4}}), {0, 5}),
        shape<TSign>("TSign", ranges({{1, 7}}), {0, 8})),
    [](const ::testing::TestParamInfo<Shape>& info) { return info.param.table; });

}  // namespace
