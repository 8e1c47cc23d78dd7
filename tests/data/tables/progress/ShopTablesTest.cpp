/*
 * Pins the rows behind the shop, the sign-in calendar, the skill boxes and the challenge list.
 * Many rows are read by position rather than by id, so the order in which create() returns them is
 * part of what is tested. Rewards are compared after parsing, as type, id and count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableTestHelpers.h"
#include "data/tables/progress/TBox.h"
#include "data/tables/progress/TChallenge.h"
#include "data/tables/progress/TServer.h"
#include "data/tables/progress/TShopCrystal.h"
#include "data/tables/progress/TSign.h"

namespace {

TEST(ShopTablesTest, CrystalPilesGrowByAHundredAndNeedMoreAds) {
    const std::vector<TShopCrystal> piles = TShopCrystal::create();
    const std::vector<int> ads = {5, 20, 40, 60, 80, 100, 120, 150, 180};
    // Must hold before the loop, which uses one index for both vectors.
    ASSERT_EQ(piles.size(), ads.size());
    for (size_t i = 0; i < piles.size(); ++i) {
        const TShopCrystal& p = piles[i];
        // Pile 1 holds 400 crystals and pile 5 holds 800; the name repeats that number.
        EXPECT_EQ(p.cryNum, 300 + 100 * p.id) << "pile " << p.id;
        EXPECT_EQ(p.name, "钻石x" + std::to_string(p.cryNum)) << "pile " << p.id;
        EXPECT_EQ(p.advNum, ads[i]) << "pile " << p.id;
    }
    EXPECT_EQ(piles[4].icon, "crystal_4");  // piles 4 and 5 share a picture
}

TEST(ShopTablesTest, SignInDaysGiveTheirRewards) {
    const std::vector<TSign> days = TSign::create();
    // Fatal, because the checks below index up to days[6].
    ASSERT_EQ(days.size(), 7u);
    EXPECT_EQ(days[0].title, "第一天");
    EXPECT_EQ(days[6].title, "第七天");
    // Indexes count from 0, so this is day 2: one piece of tool 1041, the random epic weapon.
    EXPECT_EQ(parseReward(days[1].rewardArr), (std::vector<RewardItem>{{4, 1041, 1}}));
    // Days 4 and 6 give a fixed rune stone (material 101), not a random one.
    EXPECT_EQ(parseReward(days[3].rewardArr), (std::vector<RewardItem>{{3, 101, 100}}));
    EXPECT_EQ(parseReward(days[5].rewardArr), (std::vector<RewardItem>{{3, 101, 100}}));
    // Day 7 gives three items, and their order in the string counts as well.
    EXPECT_EQ(parseReward(days[6].rewardArr),
              (std::vector<RewardItem>{{1, 2, 500}, {3, 105, 200}, {4, 1045, 1}}));
}

TEST(ShopTablesTest, SkillBoxesChallengesAndTheServiceItem) {
    const std::vector<TBox> boxes = TBox::create();
    // The weights stand at 15 : 5 : 1, so the third box is the rarest.
    EXPECT_EQ(boxes[0].weight, 150);
    EXPECT_EQ(boxes[1].weight, 50);
    EXPECT_EQ(boxes[2].weight, 10);
    EXPECT_EQ(boxes[2].dropCount, 20);
    EXPECT_EQ(boxes[2].name, "豪华宝箱");

    const std::vector<TChallenge> challenges = TChallenge::create();
    EXPECT_EQ(challenges[0].prefab, "ChaTowerUnit");
    EXPECT_EQ(challenges[1].prefab, "ChaEndlessUnit");
    EXPECT_EQ(challenges[2].prefab, "ChaElementUnit");

    const std::vector<TServer> services = TServer::create();
    const TServer* adFree = findRow(services, 1);
    ASSERT_NE(adFree, nullptr);
    EXPECT_EQ(adFree->name, "免广告");
    EXPECT_EQ(adFree->quality, 5);
    EXPECT_EQ(adFree->icon, "mianguanggao");
    EXPECT_EQ(adFree->describe, "礼包字段:“ignoreAds” 或“免广告”");
}

}  // namespace
