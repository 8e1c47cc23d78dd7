/*
 * Drives the data manager with chosen server times and checks power regeneration, the daily reset
 * and the sign-in, plus the rewards of the top-up videos. A test sets the record, feeds a time in
 * milliseconds to acceptServerTime, calls the rule where it does not run by itself, and compares
 * the record, powerTime and the events heard. Setting serverTime to 0 stands for a session that
 * has had no server reply; in that state power changes take their stamp from the device clock.
 * Event counts cover what was heard since the last clear, so loops clear the list for each case.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/util/DataTool.h"
#include "data/tables/TConstant.h"
#include "data/tables/TableData.h"
#include "data/tables/progress/EItemType.h"
#include "support/PlayerDataFixture.h"

namespace {

class TimeRulesTest : public testsupport::PlayerDataFixture {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        start();
        endFrame();
        // Events raised by starting up and by the first frame are dropped, so the counts in the
        // tests begin at zero.
        heard.clear();
    }
    // The server time as seconds after the power stamp T.
    void serverAt(std::int64_t secondsAfterStamp) {
        // Zeroing the time makes the next stamp a first reply, which lets cases step backwards, as
        // from 6600 s to 1250 s.
        dm.serverTime = 0;
        // ASSERT leaves only this helper when it fails; the calling test records the failure and
        // runs on.
        ASSERT_EQ(dm.acceptServerTime((stamp + secondsAfterStamp) * 1000), DataMgr::ServerTimeUpdate::applied);
    }
    // This is midnight UTC, so the local time of these tests is UTC+8.
    std::int64_t stamp = 1'767'225'600;  // 2026-01-01 08:00 local
};

TEST_F(TimeRulesTest, PowerRegeneratesPerFullIntervalAndDropsTheRest) {
    struct Case {
        int power;
        std::int64_t elapsed;
        int wantPower;
        bool stampMoves;
        std::int64_t wantPowerTime;
    };
    // One point takes 600 s. 599 s gives nothing, 6600 s gives 11 points but stops at 90, and 1250
    // s gives 2. powerTime keeps the seconds measured before the grant, so it reads 1250 even
    // though the stamp has just moved to that moment; at full power it reads 600 whatever has
    // elapsed.
    for (const Case& c : std::vector<Case>{
             {80, 599, 80, false, 599},
             {80, 6600, 90, true, 6600},  // 11 points earned, held at 90
             {80, 1250, 82, true, 1250},  // the 50 s beyond two intervals are dropped
             {90, 9000, 90, false, 600},  // full: nothing runs, the stamp keeps its value
         }) {
        SCOPED_TRACE(c.elapsed);
        heard.clear();
        rec().powerNum = c.power;
        rec().powerBackTime = stamp;
        serverAt(c.elapsed);
        dm.checkPowerBack();
        EXPECT_EQ(rec().powerNum, c.wantPower);
        EXPECT_EQ(rec().powerBackTime, c.stampMoves ? stamp + c.elapsed : stamp);
        EXPECT_EQ(dm.powerTime, c.wantPowerTime);
        EXPECT_EQ(heardCount(EEvent::powerBack), c.stampMoves ? 1 : 0);
    }

    // The next interval counts from the grant, not from the end of the last full interval.
    rec().powerNum = 80;
    rec().powerBackTime = stamp;
    serverAt(1250);
    dm.checkPowerBack();
    // The grant moved the stamp to T+1250, so only 599 s have passed and no point is due. Counted
    // from T, or from the end of the second interval at T+1200, a third interval would already be
    // complete at T+1849.
    serverAt(1250 + 599);
    dm.checkPowerBack();
    EXPECT_EQ(rec().powerNum, 82);
    serverAt(1250 + 600);
    dm.checkPowerBack();
    EXPECT_EQ(rec().powerNum, 83);
}

TEST_F(TimeRulesTest, NoRegenerationBeforeTheFirstServerTime) {
    rec().powerNum = 10;
    // Measured from a stamp of 0, any real time would amount to decades and fill the power at
    // once, so the check has to stop while no server time is known.
    rec().powerBackTime = 0;
    // Cleared by hand so that a save requested by the check below would show.
    NativeData::isSave = false;
    dm.checkPowerBack();
    EXPECT_EQ(rec().powerNum, 10);
    EXPECT_FALSE(NativeData::isSave);
}

TEST_F(TimeRulesTest, FallingFromFullPowerRestartsTheInterval) {
    rec().powerNum = 95;
    rec().powerBackTime = stamp;
    serverAt(5000);
    // A battle costs 5. Going from 95 to 90 leaves the power full, so no interval starts and the
    // stamp stays; the next battle goes below 90 and stamps the current time. With the old stamp,
    // the 5000 s spent at full power would pay out 8 points at the next check.
    rec().changePlayerPower(-TConstant::stageCostPower, true);
    EXPECT_EQ(rec().powerNum, 90);
    EXPECT_EQ(rec().powerBackTime, stamp);
    rec().changePlayerPower(-TConstant::stageCostPower, true);
    EXPECT_EQ(rec().powerNum, 85);
    EXPECT_EQ(rec().powerBackTime, stamp + 5000);
    // Grants may lift power past 90; regeneration never does.
    rec().changePlayerPower(10, true);
    EXPECT_EQ(rec().powerNum, 95);
}

TEST_F(TimeRulesTest, PowerSpentOfflineFromFullIsNotGivenBackByTheFirstServerTime) {
    // Full since the stamp, then three days later a battle before any server reply.
    rec().powerNum = 90;
    rec().powerBackTime = stamp;
    dm.serverTime = 0;
    // With no server time, the device clock supplies the stamp, here three days after T.
    clock.wall = (stamp + 3 * 86'400) * 1000;
    rec().changePlayerPower(-TConstant::stageCostPower, true);
    EXPECT_EQ(rec().powerBackTime, stamp + 3 * 86'400);
    // 700 s after the battle one interval is complete, so 85 becomes 86. Had the stamp stayed at
    // T, three days would count as 432 intervals and refill the power.
    serverAt(3 * 86'400 + 700);
    dm.checkPowerBack();
    EXPECT_EQ(rec().powerNum, 90 - TConstant::stageCostPower + 1);  // one interval, not a refill
}

TEST_F(TimeRulesTest, PowerSpentOfflineWithTheDeviceClockAheadComesBackFromTheTrueTime) {
    // Full, then a battle before any server reply with the device clock 20 hours ahead; the
    // first reply tells the true time.
    rec().powerNum = 90;
    rec().powerBackTime = stamp;
    dm.serverTime = 0;
    clock.wall = (stamp + 20 * 3600) * 1000;
    rec().changePlayerPower(-TConstant::stageCostPower, true);
    // The battle was stamped 20 hours ahead of this reply. The check must pull a stamp lying in
    // the future back to the server time; otherwise no point would come until the true time had
    // caught up.
    serverAt(0);
    dm.checkPowerBack();
    EXPECT_EQ(rec().powerBackTime, stamp);
    EXPECT_EQ(dm.powerTime, 0);
    serverAt(600);
    dm.checkPowerBack();
    EXPECT_EQ(rec().powerNum, 90 - TConstant::stageCostPower + 1);
}

TEST_F(TimeRulesTest, ANewDayIsALaterDateOnly) {
    struct Case {
        std::vector<int> stored;
        std::int64_t server;
        bool reset;
    };
    // Every count of the day, each used a different number of times.
    const std::vector<int NativeData::*> daily = {
        &NativeData::dayAdsCount,      &NativeData::dayQuickAdvCount, &NativeData::daySkillBoxBuyCount,
        &NativeData::skillBoxRefreshCount, &NativeData::dayAdsPowerCount, &NativeData::dayAdsGoldCount,
        &NativeData::dayAdsCrystalCount,   &NativeData::dayAdvEquipCount};
    for (const Case& c : std::vector<Case>{
             {{2026, 1, 31}, localMs(2026, 2, 1), true},   // month 1 below 2
             {{2026, 2, 1}, localMs(2026, 1, 5), false},   // an earlier date, though its day is later
             {{2026, 12, 1}, localMs(2027, 1, 1), true},   // a later year, though its month is earlier
             {{2025, 12, 31}, localMs(2026, 1, 1, 0, 0), true},
             {{2026, 2, 1}, localMs(2026, 2, 1, 23, 59), false},
             {{2026, 3, 9}, localMs(2026, 2, 8), false},
         }) {
        SCOPED_TRACE(c.stored[1] * 100 + c.stored[2]);
        heard.clear();
        // The cases do not run in date order, so each starts again as a first reply.
        dm.serverTime = 0;
        rec().dateList = c.stored;
        // Marks the sign-in of that date as already taken, which keeps it out of a test about the
        // daily counts.
        rec().lastSignDate = DataTool::timeStampToDate(c.server);
        // Distinct values from 1 to 8 show both a count that was missed and one that was
        // overwritten with another's value.
        for (std::size_t i = 0; i < daily.size(); ++i) rec().*daily[i] = static_cast<int>(i) + 1;
        rec().isDayFreeEquip = false;
        dm.acceptServerTime(c.server);
        EXPECT_EQ(heardCount(EEvent::newDay), c.reset ? 1 : 0);
        for (std::size_t i = 0; i < daily.size(); ++i)
            EXPECT_EQ(rec().*daily[i], c.reset ? 0 : static_cast<int>(i) + 1) << "daily count " << i;
        // The free equipment flag goes the other way from the counts: a new day turns it on.
        EXPECT_EQ(rec().isDayFreeEquip, c.reset);
        if (c.reset) {
            std::tm d = DataTool::timeStampToDate(c.server);
            // dateList stores the full year and a month from 1, while std::tm counts years from
            // 1900 and months from 0.
            EXPECT_EQ(rec().dateList, (std::vector<int>{d.tm_year + 1900, d.tm_mon + 1, d.tm_mday}));
        }
    }
}

TEST_F(TimeRulesTest, EachReplyResetsTheDayAtMostOnceAndReopensTheSignInUntilTaken) {
    rec().dateList = {2026, 1, 1};
    rec().signDay = 7;
    rec().isSign = false;
    dm.acceptServerTime(localMs(2026, 1, 2, 9));
    // The first reply already stored January 2 in dateList, so this one is no new day. The sign-in
    // has not been taken yet, so canSign is raised again.
    dm.acceptServerTime(localMs(2026, 1, 2, 10));
    EXPECT_EQ(heardCount(EEvent::newDay), 1);
    EXPECT_EQ(heardCount(EEvent::canSign), 2);
    EXPECT_TRUE(rec().isSign);
    EXPECT_EQ(rec().signDay, 0);  // a new cycle after the seventh day

    ASSERT_NE(dm.signTheDay(), nullptr);
    // Signing recorded January 2 in lastSignDate, so a further reply on that date leaves the
    // sign-in closed.
    dm.acceptServerTime(localMs(2026, 1, 2, 11));
    EXPECT_EQ(heardCount(EEvent::canSign), 2);
    EXPECT_FALSE(rec().isSign);
    EXPECT_EQ(rec().lastSignDate.tm_mday, 2);
}

TEST_F(TimeRulesTest, SignInIsRefusedBeforeAnyServerTime) {
    ASSERT_TRUE(rec().isSign);  // a new player may sign at once
    const int crystals = rec().crystalNum;
    // Without a server date there is nothing to record the sign-in under, so the call returns null
    // and leaves flag, day, crystals and events as they were.
    EXPECT_EQ(dm.signTheDay(), nullptr);
    EXPECT_TRUE(rec().isSign);
    EXPECT_EQ(rec().signDay, 0);
    EXPECT_EQ(rec().crystalNum, crystals);
    EXPECT_EQ(heardCount(EEvent::signDay), 0);
}

TEST_F(TimeRulesTest, SigningGrantsTheDaysRewardAndRecordsTheServerDate) {
    dm.acceptServerTime(localMs(2026, 1, 1, 20));
    auto first = dm.signTheDay();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->title, "恭喜获得奖励！");
    EXPECT_EQ(rec().crystalNum, 300);
    EXPECT_EQ(rec().signDay, 1);
    EXPECT_FALSE(rec().isSign);
    EXPECT_EQ(heardCount(EEvent::signDay), 1);

    // Day two holds a random epic weapon: expanded anew into a concrete piece.
    dm.acceptServerTime(localMs(2026, 1, 2, 8));
    auto second = dm.signTheDay();
    ASSERT_EQ(second->rewardList.size(), 1u);
    EXPECT_EQ(second->rewardList[0]->type, static_cast<int>(EItemType::equip));
    EXPECT_EQ(second->rewardList[0]->quality, 4);
    EXPECT_EQ(second->rewardList[0]->equipData->part, 1);
    EXPECT_EQ(dm.modRoleData->equipBagList.size(), 1u);
    // The entry in the sign-in list is still the unexpanded tool, so the roll went into a separate
    // reward and the next cycle can roll afresh.
    EXPECT_EQ(dm.signList[1]->itemList[0]->type, static_cast<int>(EItemType::tool));
}

TEST_F(TimeRulesTest, TopUpVideosGrantThenCountEvenAtTheirCaps) {
    struct Case {
        std::function<RewardDataPtr()> play;
        int resId;
        int amount;
        std::function<int()> value;
        std::function<int()> counter;
    };
    // Five videos of each kind are already counted. The add functions do not refuse a sixth: they
    // grant the full amount and raise the counter to 6, so any limit has to be applied before
    // calling them.
    rec().dayAdsPowerCount = rec().dayAdsGoldCount = rec().dayAdsCrystalCount = 5;
    const std::vector<Case> cases = {
        {[&] { return dm.advAddPower(); }, 3, 5, [&] { return rec().powerNum; }, [&] { return rec().dayAdsPowerCount; }},
        {[&] { return dm.advAddGold(); }, 1, 2000, [&] { return rec().goldNum; }, [&] { return rec().dayAdsGoldCount; }},
        {[&] { return dm.advAddCrystal(); }, 2, 200, [&] { return rec().crystalNum; },
         [&] { return rec().dayAdsCrystalCount; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resId);
        heard.clear();
        // The expected value is relative to what the case found, so the starting stock does not
        // matter.
        const int before = c.value();
        auto reward = c.play();
        EXPECT_EQ(c.value(), before + c.amount);  // power may pass 90
        EXPECT_EQ(c.counter(), 6);
        ASSERT_EQ(reward->rewardList.size(), 1u);
        EXPECT_EQ(reward->rewardList[0]->id, c.resId);
        EXPECT_EQ(reward->rewardList[0]->num, c.amount);
        EXPECT_EQ(heardCount(EEvent::playerResChange), 1);
    }
}

}  // namespace
