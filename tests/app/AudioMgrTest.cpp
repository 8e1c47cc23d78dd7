/*
 * Checks the audio manager on a small shell with a hand-set clock and recorded sound. Tests ask
 * for clips at chosen milliseconds, then compare the recorded starts, volumes and voices with what
 * should be heard. They cover the repeat window of effects, the two volumes and the restart of
 * music.
 */
#include <gtest/gtest.h>

#include "support/ShellHarness.h"
#include "app/audio/AudioMgr.h"
#include "app/res/ResMgr.h"
#include "app/tags/TAudio.h"
#include "data/player/DataMgr.h"
#include "engine/audio/AudioSource.h"

using engine::AudioOp;

namespace {

class AudioMgrTest : public ::testing::Test {
protected:
    AudioMgrTest() {
        shell.make(Game::resMgr);
        shell.make(Game::dataMgr);
        audio = &shell.make(Game::audioMgr);
        // Only these four clips are loaded, which lets a test ask for ui_missing as an unloaded
        // one.
        shell.cache([] {
            for (const char* clip : {"ui_button", "ui_tip", "main", "battle"}) Game::resMgr->loadAudioClip(clip);
        });
    }
    // Moves the monotonic clock to `ms` after the start of the test and asks for the clip.
    void playAt(std::int64_t ms, const std::string& clip) {
        // Set, not advanced, so ms is an offset from start and may go back between cases.
        clock().monotonic = start + ms;
        audio->playEffectOnce(clip);
    }
    engine::ManualClock& clock() { return shell.driver().clock(); }
    std::vector<std::int64_t> heardAt(const std::string& clip) {
        std::vector<std::int64_t> times;
        for (const auto& r : shell.harness().sound().records(AudioOp::OneShot))
            if (r.clip == clip) times.push_back(r.timeMs - start);
        return times;
    }

    MiniShell shell;
    AudioMgr* audio = nullptr;
    // Must stay below shell: members are initialised in declaration order, and this reads the
    // shell's clock.
    std::int64_t start = shell.driver().clock().monotonic;
};

}  // namespace

TEST_F(AudioMgrTest, OneClipDoesNotStartAgainWithinFiftyMillisecondsOfItsLastStart) {
    struct Case {
        std::vector<std::int64_t> requests;
        std::vector<std::int64_t> heard;
    };
    const Case cases[] = {
        {{0, 30, 50, 51}, {0, 51}},  // exactly 50 ms is still too soon
        {{0, 40, 60}, {0, 60}},      // a skipped request does not extend the window
    };
    for (const auto& c : cases) {
        shell.harness().sound().clear();
        // Forgets the last starts; the second case begins at 0 again, before the 51 ms start of
        // the first.
        audio->clipDic.clear();
        for (auto ms : c.requests) playAt(ms, TAudio::ui_button);
        EXPECT_EQ(heardAt(TAudio::ui_button), c.heard);
    }
    // Different clips at the same moment all play, and the window holds at time scale 0.
    shell.driver().engine().time().setTimeScale(0.0f);
    playAt(1000, TAudio::ui_button);
    playAt(1000, TAudio::ui_tip);
    // Only 20 ms after the start at 1000, so it is dropped and the last record stays 1000.
    playAt(1020, TAudio::ui_button);
    EXPECT_EQ(heardAt(TAudio::ui_tip), (std::vector<std::int64_t>{1000}));
    EXPECT_EQ(heardAt(TAudio::ui_button).back(), 1000);
}

TEST_F(AudioMgrTest, EffectsFollowTheEffectVolumeAndNothingIsKeptWhileItIsZero) {
    audio->setEffectVolume(0.0f);
    playAt(0, TAudio::ui_button);
    audio->playEffectOnce("");
    EXPECT_TRUE(heardAt(TAudio::ui_button).empty());
    EXPECT_TRUE(audio->clipDic.empty());
    audio->setEffectVolume(0.4f);
    // Heard just 10 ms after the muted request, which shows that a muted request opens no window.
    playAt(10, TAudio::ui_button);
    auto shots = shell.harness().sound().records(AudioOp::OneShot);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FLOAT_EQ(shots[0].volume, 0.4f);
    // The effect volume goes into the shot alone; applied to the source as well, 0.4 would sound
    // as 0.16.
    EXPECT_FLOAT_EQ(audio->effect->volume(), 1.0f);
    // A clip that is not loaded plays nothing, silently, but its start still counts.
    playAt(20, "ui_missing");
    EXPECT_TRUE(audio->clipDic.contains("ui_missing"));
    EXPECT_EQ(engine::Log::count(engine::LogKind::Error), 0u);
}

TEST_F(AudioMgrTest, MusicRestartsOnEveryRequestAndTheMusicVolumeAppliesLive) {
    audio->setMusicVolume(0.8f);
    audio->playMusic("main", true);
    clock().monotonic += 500;
    audio->playMusic("main", true);
    auto& sound = shell.harness().sound();
    auto plays = sound.records(AudioOp::Play);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_TRUE(plays[1].loop);
    auto voice = sound.mainVoice(audio->music->sourceId());
    ASSERT_TRUE(voice);
    EXPECT_EQ(voice->clip, "main");
    // The voice starts at the later time, 500 ms on, so the second request restarted the clip.
    EXPECT_EQ(voice->startMs, clock().monotonic);

    audio->setMusicVolume(0.3f);
    // There is no new playMusic: the running voice itself goes from 0.8 to 0.3.
    EXPECT_FLOAT_EQ(sound.mainVoice(audio->music->sourceId())->volume, 0.3f);
    EXPECT_NE(audio->effect.get(), audio->music.get());
    EXPECT_EQ(shell.root->object().getComponents<engine::AudioSource>().size(), 2u);
}
