/*
 * Drives the network manager against the scripted server of NetFixture and checks when it asks for
 * the time, which replies it accepts and how it treats the white list. Tests set a reply, trigger
 * a request and call settle() to let the answer through before they look at the data manager.
 */
#include <gtest/gtest.h>

#include "support/NetFixture.h"

namespace {

class ServerTimeTest : public testsupport::NetFixture {};

TEST_F(ServerTimeTest, PolledAtStartAndEveryThreeSecondsOfScaledTimeOnly) {
    start();
    EXPECT_EQ(dm.serverTime, 0);
    settle();
    EXPECT_EQ(timeRequests, 1);
    EXPECT_EQ(dm.serverTime, 1'767'225'600'000);

    // 10 × 0.25 s stays short of the 3 s interval; the next four frames bring the sum to 3.5 s and
    // cross it once.
    frames(10, 0.25f);  // 2.5 s
    settle();
    EXPECT_EQ(timeRequests, 1);
    frames(4, 0.25f);  // 3.5 s
    settle();
    EXPECT_EQ(timeRequests, 2);

    // A layer holds the time scale at 0: the poll stands still however long it stays open.
    engine.time().setTimeScale(0.0f);
    // 40 × 0.5 s is 20 s of unscaled time, enough for six polls if the scale were ignored.
    frames(40, 0.5f);
    settle();
    EXPECT_EQ(timeRequests, 2);
    engine.time().setTimeScale(1.0f);
    // 3 s more on top of the 3.5 s from before the pause passes the 6 s mark, so one poll follows.
    frames(12, 0.25f);
    settle();
    EXPECT_EQ(timeRequests, 3);
}

TEST_F(ServerTimeTest, OnlyAWellFormedNewerReplyMovesTheTime) {
    start();
    settle();
    const std::int64_t known = 1'767'300'000'000;
    const std::int64_t later = 1'767'400'000'000;
    struct Case {
        const char* name;
        int status;
        std::string body;
        std::int64_t want;
        bool error;
    };
    for (const Case& c : std::vector<Case>{
             {"a number", 200, R"({"t":1767400000000})", later, false},
             {"a decimal text", 200, R"({"t":"1767400000000","zone":8})", later, false},
             {"not JSON", 200, "<html>busy</html>", known, true},
             {"no t", 200, R"({"time":1767400000000})", known, true},
             {"not whole", 200, R"({"t":1.7674e12})", known, true},
             {"a text that is not a number", 200, R"({"t":"1767400000000ms"})", known, true},
             {"a member that is not plain", 200, R"({"t":1767400000000,"extra":{"a":1}})", known, true},
             {"older than the time known", 200, R"({"t":1767200000000})", known, false},
             {"implausible", 200, R"({"t":5})", known, false},
             {"a negative text (found by fuzzing)", 200, R"({"t":"-7672253000622531"})", known, false},
             {"nested past the limit", 200, R"({"t":1767400000000,"x":)" + std::string(100, '[') + std::string(100, ']') + "}",
              known, true},
             {"a server error", 500, R"({"t":1767400000000})", known, false},
         }) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same time and an old date. Without the reset, one accepted
        // reply would change what the next case can show, both for the time and for newDay.
        dm.serverTime = known;
        rec().dateList = {2025, 1, 1};
        heard.clear();
        engine::Log::clearEntries();
        reply(c.status, c.body);
        net->requestServerTime();
        settle();
        EXPECT_EQ(dm.serverTime, c.want);
        // Malformed bodies are logged as errors, while old or implausible times and a status of
        // 500 are dropped without one.
        EXPECT_EQ(errorsContaining("server time") > 0, c.error);
        // An applied reply runs the daily check once; any other runs nothing.
        EXPECT_EQ(heardCount(EEvent::newDay), c.want == later ? 1 : 0);
    }
}

TEST_F(ServerTimeTest, TheWhiteListIsKeptAndClearedByTheFile) {
    serveWhiteList(R"({"TapTap":["open-1","open-2"],"Other":[]})");
    start();
    settle();
    ASSERT_TRUE(dm.whiteListForDebug);
    EXPECT_EQ(*dm.whiteListForDebug, (std::vector<std::string>{"open-1", "open-2"}));

    // Numbers in place of ids make the file invalid: one error is logged and the former list
    // stays.
    serveWhiteList(R"({"TapTap":[1,2]})");
    net->GetWhiteList();
    settle();
    EXPECT_TRUE(dm.whiteListForDebug);
    EXPECT_EQ(errorsContaining("white list"), 1u);

    // A valid file without the TapTap entry is no error and clears the list.
    serveWhiteList(R"({"Other":["x"]})");
    net->GetWhiteList();
    settle();
    EXPECT_FALSE(dm.whiteListForDebug);
}

TEST_F(ServerTimeTest, NoRequestLeavesWithoutItsHost) {
    Game::timer.reset();
    // start() was not called; the request has to end in one logged error before it reaches the
    // server.
    net->requestServerTime();
    settle();
    EXPECT_EQ(timeRequests, 0);
    EXPECT_EQ(errorsContaining("no host"), 1u);
}

}  // namespace
