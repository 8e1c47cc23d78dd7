/*
 * Runs the timers made by a TimerComponent under a hand-driven clock and checks in which frame
 * their callbacks fire. The fixture owns the clock, the engine and a root component. A test builds
 * a timer from that component, hooks callbacks to it, launches it and moves time with step. The
 * callbacks write to counters or a log, which are compared between steps. The last two tests work
 * without the fixture and check date conversion and time formats.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/timer/TimeUtility.h"
#include "app/timer/TimerComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        // The engine member already exists here, because gtest constructs the fixture before it
        // calls SetUp.
        timer = engine::Object::create("Root")->addComponent<TimerComponent>();
        // The global is also the host a timer falls back to when its own is gone. TearDown clears
        // it while the engine member is still alive.
        Game::timer = timer;
    }
    void TearDown() override { Game::timer.reset(); }

    // One frame of dt seconds: the clock and the engine move together.
    void step(float dt = 0.1f, int n = 1) {
        // The clock moves before the frame, so callbacks run by that frame already see the new
        // time.
        for (int i = 0; i < n; ++i) {
            clock.advance(dt);
            engine.frame(dt);
        }
    }

    // Declared before the engine, whose config holds a pointer to it: members are built in this
    // order and destroyed in reverse.
    engine::ManualClock clock;
    engine::Engine engine{engine::Engine::Config{&clock, true}};
    TimerComponent* timer = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(TimerTest, CountdownRunsItsFirstStepInsideLaunchAndFinishesOnScaledTime) {
    step();
    auto cd = timer->Countdown(1.0f)
                  ->OnExecute([&](float left) { log.push_back("exec " + std::to_string(static_cast<int>(left * 10))); })
                  ->OnFinish([&] { log.push_back("finish"); });
    // Launch runs the first step itself, so "exec 10" (1.0 s left, times 10) is logged before any
    // frame.
    cd->Launch();
    EXPECT_EQ(log, (std::vector<std::string>{"exec 10"}));
    engine.time().setTimeScale(0.0f);
    // Twenty frames make 2 s of clock time, twice the countdown, but at scale 0 none of it counts.
    step(0.1f, 20);
    EXPECT_FALSE(cd->IsCompleted());
    engine.time().setTimeScale(1.0f);
    log.clear();
    // The time left goes 1.0, 0.5, 0. The step that reaches 0 still calls onExecute, and onFinish
    // comes after it.
    step(0.5f, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"exec 5", "exec 0", "finish"}));
    EXPECT_TRUE(cd->IsCompleted());
}

TEST_F(TimerTest, CountdownStopCallsOnStopAtOnceAndNeverFinishes) {
    int stops = 0, finishes = 0;
    auto cd = timer->Countdown(1.0f)->OnStop([&] { ++stops; })->OnFinish([&] { ++finishes; });
    cd->Launch();
    step();
    // onStop runs inside this call, so the count is checked before another frame.
    cd->Stop();
    EXPECT_EQ(stops, 1);
    step(1.0f, 3);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(finishes, 0);
    EXPECT_TRUE(cd->IsCompleted());
    // The stopped timer leaves no routine behind in the engine.
    EXPECT_EQ(engine.routineCount(), 0u);

    // Stopped before launch: onStop at once, then the driver ends at its first call silently.
    int launches = 0;
    auto early = timer->Countdown(1.0f)->OnStop([&] { ++stops; })->OnLaunch([&] { ++launches; });
    early->Stop();
    early->Launch();
    // The counter is shared with the first countdown: one stop from there and one from here.
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(engine.routineCount(), 0u);
}

TEST_F(TimerTest, EverySecondsFiresWithDriftAndHonoursLoopsAndStop) {
    int fires = 0, stops = 0;
    auto every = timer->EverySeconds(1.0f, [&] { ++fires; }, false, 3)->OnStop([&] { ++stops; });
    every->Launch();
    step(0.6f, 2);  // 1.2 s: first firing, the next period counts from here
    EXPECT_EQ(fires, 1);
    step(0.6f, 1);  // 0.6 s into the second period
    EXPECT_EQ(fires, 1);
    step(0.6f, 1);
    EXPECT_EQ(fires, 2);
    // The third period starts at 2.4 s. One step gives 0.6 s, which is too short, and the second
    // gives 1.2 s, which fires.
    step(0.6f, 2);
    EXPECT_EQ(fires, 3);
    EXPECT_EQ(stops, 1);  // in the step of the third firing
    EXPECT_TRUE(every->IsCompleted());

    // Stopped by its owner: nothing more fires; onStop comes with the next step.
    fires = stops = 0;
    auto endless = timer->EverySeconds(1.0f, [&] { ++fires; });
    endless->OnStop([&] { ++stops; });
    endless->Launch();
    step(1.0f);
    endless->Stop();
    // Unlike a countdown, this timer does not call onStop inside Stop.
    EXPECT_EQ(stops, 0);
    step(1.0f);
    EXPECT_EQ(fires, 1);
    EXPECT_EQ(stops, 1);

    // Stopped from inside its own action: onStop in the same step, once.
    fires = stops = 0;
    // Declared before the action is built, because the lambda captures it by reference and reads
    // it only when it fires, after the assignment.
    std::shared_ptr<EverySeconds> self;
    self = timer->EverySeconds(0.0f, [&] { ++fires; self->Stop(); });
    self->OnStop([&] { ++stops; });
    self->Launch();
    // No step has run: with a period of 0 the first firing happens inside Launch.
    EXPECT_EQ(fires, 1);
    EXPECT_EQ(stops, 1);
}

TEST_F(TimerTest, EveryFrameFiresFromTheNextFrameAndNextFrameOnce) {
    step();
    std::vector<std::int64_t> frames;
    timer->EveryFrame([&] { frames.push_back(engine.time().frameCount()); })->Launch();
    // Read in the same frame as the launch. The first recorded frame is launched + 1, so Launch
    // itself does not fire.
    std::int64_t launched = engine.time().frameCount();
    int once = 0;
    timer->NextFrame([&] { ++once; })->Launch();
    step(0.1f, 3);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{launched + 1, launched + 2, launched + 3}));
    EXPECT_EQ(once, 1);
}

TEST_F(TimerTest, PausedTimeIsNotCountedAndAMissingHostFallsBackToGameTimer) {
    int fires = 0;
    auto host = engine::Object::create("host")->addComponent<TimerComponent>();
    // Built directly instead of through the fixture's timer, so that it can be given a host of its
    // own.
    auto every = std::make_shared<EverySeconds>([&] { ++fires; }, 1.0f, false, host, -1);
    host->object().destroy();
    step();
    every->Launch();  // runs on Game.timer
    every->Pause();
    // Three periods pass while paused. If they counted, the timer would have fired.
    step(1.0f, 3);
    EXPECT_EQ(fires, 0);
    every->Resume();
    // Counting goes on from zero: 0.5 s after Resume is half a period, and the next step completes
    // it.
    step(0.5f);
    EXPECT_EQ(fires, 0);
    step(0.5f);
    EXPECT_EQ(fires, 1);
}

TEST_F(TimerTest, ClockChronometerAndAlarm) {
    auto chrono = timer->Chronometer();
    int shots = 0;
    // The post-increment makes the condition true for 0, 1 and 2 and false from then on. It is
    // asked at 0, 0.5 and 1.0 s, so the third record is at 1.0 s.
    chrono->ShotWhen([&] { return shots++ < 3; });
    chrono->Launch();
    EXPECT_FLOAT_EQ(chrono->ElapsedTime(), 0.0f);
    step(0.5f, 4);
    auto records = chrono->Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_FLOAT_EQ(records[2].time, 1.0f);
    chrono->Stop();

    // With no offset, the wall time in milliseconds reads directly as local time.
    clock.utcOffsetSeconds = 0;
    clock.wall = (23 * 3600 + 59 * 60 + 59) * 1000LL;  // 23:59:59 local
    int rang = 0;
    auto alarm = timer->Alarm(0, 0, 0, [&] { ++rang; });
    alarm->Launch();
    int rangLate = 0;
    auto late = timer->Alarm(0, 0, 30, [&] { ++rangLate; });  // half a minute past midnight
    late->Launch();
    EXPECT_EQ(rang, 0);
    // Lands exactly on 00:00:00, and the step of 30 s below lands exactly on 00:00:30.
    step(1.0f);
    EXPECT_EQ(rang, 1);
    EXPECT_EQ(rangLate, 0) << "the right hour and minute alone do not ring it";
    step(30.0f);
    EXPECT_EQ(rangLate, 1);
    step(86400.0f);
    EXPECT_EQ(rang, 1);
}

TEST(TimeUtilityTest, GetTimestampReadsTheLocalDateInTheDeviceClocksZone) {
    engine::ManualClock clock;
    // A zone five and a half hours east of the system's, whatever the system's is.
    std::time_t probe = 1'767'225'600;
    // The probe is midnight UTC on 2026-01-01, so tm_gmtoff gives the system's offset for the date
    // under test.
    std::tm system{};
    localtime_r(&probe, &system);
    // The two zones differ by 19800 s, so a conversion that used the system's zone could not pass.
    clock.utcOffsetSeconds = static_cast<int>(system.tm_gmtoff) + 5 * 3600 + 1800;
    engine::Engine engine{engine::Engine::Config{&clock, true}};

    // 2026-01-01 12:00:00 on the device's wall: UTC noon less the device's offset.
    std::tm noon{};
    // tm_year counts from 1900 and tm_mon from 0.
    noon.tm_year = 126;
    noon.tm_mon = 0;
    noon.tm_mday = 1;
    noon.tm_hour = 12;
    const double utcNoonMs = 1'767'268'800'000.0;
    // With a system on UTC the offset is 19800 s: local noon is 06:30 UTC, or 1,767,249,000,000
    // ms.
    EXPECT_DOUBLE_EQ(TimeUtility::GetTimestamp(noon), utcNoonMs - clock.utcOffsetSeconds * 1000.0);
    // The second argument is in milliseconds and is added with its fraction.
    EXPECT_DOUBLE_EQ(TimeUtility::GetTimestamp(noon, 250.5), utcNoonMs - clock.utcOffsetSeconds * 1000.0 + 250.5);
    // It is the inverse of the game's own local dates.
    std::tm back = engine.time().localTime(static_cast<std::int64_t>(TimeUtility::GetTimestamp(noon) / 1000));
    EXPECT_EQ(back.tm_hour, 12);
    EXPECT_EQ(back.tm_mday, 1);
}

TEST(TimeUtilityTest, Formats) {
    // 3723.9 s is 1 h, 2 min and 3.9 s. The fraction is cut off, not rounded up to 04.
    EXPECT_EQ(TimeUtility::ToStandardTimeFormat(3723.9f), "01:02:03");
    EXPECT_EQ(TimeUtility::ToMSTimeFormat(125.0f), "02:05");
    EXPECT_EQ(TimeUtility::ToHMSFTimeFormat(3723.5f), "01:02:03:500");
    // The hour is dropped, not carried into the minutes: 02, not 62.
    EXPECT_EQ(TimeUtility::ToMSFTimeFormat(3723.5f), "02:03:500");
    EXPECT_FLOAT_EQ(TimeUtility::Convert2Seconds(2.0f, TimeUnit::Day), 172800.0f);
}
