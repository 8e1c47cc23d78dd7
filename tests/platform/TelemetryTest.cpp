/*
 * Sends log records through the log manager and reads them back, either as the JSON posts the
 * scripted server received or as the records themselves. They cover the key order, the player's
 * figures, the time between records and the player id used on different channels. Posts need
 * settle() before they can be read.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/tags/TAds.h"
#include "app/tags/TLog.h"
#include "app/tags/TState.h"
#include "support/NetFixture.h"

namespace {

class TelemetryTest : public testsupport::NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        start();
        settle();
        logMgr.Init();
        // Comes last, so that whatever start-up posted is gone and a test finds only its own
        // posts.
        forgetPosts();
    }
    void TearDown() override {
        // The settings outlive a test, so the channel changed by one of them is put back for the
        // next.
        engine::settings().set("pubChannel", "TapTap");
        NetFixture::TearDown();
    }
};

TEST_F(TelemetryTest, ARecordReachesTheStatisticsServerWithItsKeysInOrder) {
    // All the figures differ, so two values swapped between keys would be noticed.
    rec().goldNum = 77;
    // Each of the player's figures goes out under its own key.
    rec().totalAdsCount = 3;
    rec().playerLevel = 5;
    rec().maxStage = 7;
    rec().towerFloor = 9;
    rec().crystalNum = 11;
    rec().moveAttack = true;
    logMgr.sendLog(LogWatchAdsData::create(TLog::watchAds, TAds::getEquip, TState::start));
    settle();
    auto posts = receivedPosts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(receivedPostTypes()[0], "application/json");
    // ordered_json keeps the keys as they stand in the text; plain nlohmann::json would sort them
    // and hide a wrong order.
    auto j = nlohmann::ordered_json::parse(posts[0]);
    std::vector<std::string> keys;
    for (const auto& [key, value] : j.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"__event", "__game", "__version", "__platform", "__channel", "__uuid",
                                              "__prTime", "__guid", "_shortid", "_isNew", "_adsCount", "_playerLevel",
                                              "_maxStage", "_towerFloor", "_goldNum", "_crystalNum", "_eventDt",
                                              "_isMoveAttack", "adsTag", "adsState"}));
    EXPECT_EQ(j["__event"], "watchAds");
    EXPECT_EQ(j["__game"], "tessarune");
    EXPECT_EQ(j["__version"], "1.4.1");
    EXPECT_EQ(j["__platform"], "editor");
    EXPECT_EQ(j["__channel"], "TapTap");
    EXPECT_EQ(j["__uuid"], "");  // no publisher login yet
    EXPECT_EQ(j["_shortid"], "");
    EXPECT_EQ(j["__prTime"], rec().registerTime);
    EXPECT_EQ(j["__guid"], rec().nativeId);
    EXPECT_EQ(j["_isNew"], true);
    EXPECT_EQ(j["_goldNum"], 77);
    EXPECT_EQ(j["_adsCount"], 3);
    EXPECT_EQ(j["_playerLevel"], 5);
    EXPECT_EQ(j["_maxStage"], 7);
    EXPECT_EQ(j["_towerFloor"], 9);
    EXPECT_EQ(j["_crystalNum"], 11);
    EXPECT_EQ(j["_isMoveAttack"], true);
    EXPECT_EQ(j["adsTag"], "获取装备");
    EXPECT_EQ(j["adsState"], "开始");
}

TEST_F(TelemetryTest, EventGapsCountScaledMillisecondsSinceThePreviousRecord) {
    engine.time().setTimeScale(1.0f);
    frames(5, 0.5f);  // 2.5 s of scaled time since start
    logMgr.sendLog(LogEnterGameData::create(TLog::enterGame, "a"));
    frames(1, 0.4f);
    logMgr.sendLog(LogEnterGameData::create(TLog::enterGame, "b"));
    logMgr.sendLog(LogEnterGameData::create(TLog::enterGame, "c"));
    engine.time().setTimeScale(0.0f);
    frames(10, 0.5f);  // time standing still does not count
    logMgr.sendLog(LogEnterGameData::create(TLog::enterGame, "d"));
    std::vector<int> gaps;
    // Reads the records themselves rather than the posts, so no settle() is needed.
    for (const auto& r : sentLogs<LogEnterGameData>()) gaps.push_back(r->_eventDt);
    // 5 × 0.5 s gives 2500 and one frame of 0.4 s gives 400. Record c is sent in the same frame as
    // b, and d after ten frames at scale 0, so both give 0.
    EXPECT_EQ(gaps, (std::vector<int>{2500, 400, 0, 0}));
}

TEST_F(TelemetryTest, OffThePublishersChannelThePlayerIsTheInstall) {
    engine::settings().set("pubChannel", "JiuYou");
    logMgr.sendLog(LogJumpGameData::create(TLog::jumpGame, "gameIcon"));
    settle();
    auto posts = receivedPosts();
    ASSERT_EQ(posts.size(), 1u);
    auto j = nlohmann::ordered_json::parse(posts[0]);
    EXPECT_EQ(j["__channel"], "JiuYou");
    // Away from TapTap the install's nativeId stands in as the player id, whereas on TapTap the
    // field is empty until a login.
    EXPECT_EQ(j["__uuid"], rec().nativeId);
    EXPECT_EQ(j["__uuid"], j["__guid"]);
    EXPECT_EQ(j["clickPos"], "gameIcon");
}

}  // namespace
