/*
 * Collects the reward strings of chapters, tower floors and sign-in days, parses them, and looks
 * up each item in the table of its kind. Collecting comes first so that one loop can check all
 * three sources; the owner label stored with a string tells which row is at fault. A table that
 * starts handing out rewards has to be added to the collecting step to be covered.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TableTestHelpers.h"
#include "data/tables/progress/EItemType.h"
#include "data/tables/progress/TMaterial.h"
#include "data/tables/progress/TRes.h"
#include "data/tables/progress/TSign.h"
#include "data/tables/progress/TStage.h"
#include "data/tables/progress/TTool.h"
#include "data/tables/progress/TTower.h"

namespace {

// Every reward a table hands out must name an existing row of its item kind's table, or the
// grant would find nothing to bind.
TEST(RewardReferencesTest, EveryRewardItemNamesARow) {
    std::vector<std::pair<std::string, std::string>> rewards;  // owner, reward string
    for (const TStage& s : TStage::create()) {
        rewards.emplace_back("chapter " + std::to_string(s.id), s.rewardArr);
    }
    for (const TTower& t : TTower::create()) {
        rewards.emplace_back("floor " + std::to_string(t.id), t.rewardArr);
    }
    for (const TSign& s : TSign::create()) {
        rewards.emplace_back("sign-in day " + std::to_string(s.id), s.rewardArr);
    }

    // Built once, before the loop, because every reward searches the same three tables.
    const std::vector<TRes> res = TRes::create();
    const std::vector<TMaterial> materials = TMaterial::create();
    const std::vector<TTool> tools = TTool::create();
    for (const auto& [owner, text] : rewards) {
        SCOPED_TRACE(owner + ": " + text);
        const std::vector<RewardItem> items = parseReward(text);
        // Without this, a string that parses to nothing would skip the loop below and pass.
        EXPECT_FALSE(items.empty());
        for (const RewardItem& item : items) {
            EXPECT_GT(item.count, 0);
            // The type picks the table, since an id has meaning only within its own kind.
            switch (static_cast<EItemType>(item.type)) {
                case EItemType::res:
                    EXPECT_NE(findRow(res, item.id), nullptr) << "resource " << item.id;
                    break;
                case EItemType::material:
                    EXPECT_NE(findRow(materials, item.id), nullptr) << "material " << item.id;
                    break;
                case EItemType::tool:
                    EXPECT_NE(findRow(tools, item.id), nullptr) << "tool " << item.id;
                    break;
                // A reward of another kind fails here, as there is no table to look it up in.
                default:
                    ADD_FAILURE() << "unexpected item type " << item.type;
            }
        }
    }
}

}  // namespace
