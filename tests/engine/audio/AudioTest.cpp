#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <memory>
#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynthesizer.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

std::shared_ptr<const AudioClip> clip(const std::string& name, float length) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->desc.length = length;
    return c;
}

// The two sources of the root object, as the game's audio manager sets them up.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        Log::clearEntries();
    }
    void advanceMs(int ms) { clock.advance(ms / 1000.0); }

    ManualClock clock;
    Engine engine{Engine::Config{&clock, true}};
    Audio& audio = engine.addSubsystem(Audio::recording());
    RecordingAudioBackend& rec = *audio.recorder();
    Object* root = Object::create("Root");
    AudioSource* effect = root->addComponent<AudioSource>();
    AudioSource* music = root->addComponent<AudioSource>();
};

// Scoped change of one environment variable.
struct EnvVar {
    std::string name;
    std::string old;
    bool had;
    EnvVar(std::string n, const char* value) : name(std::move(n)) {
        const char* o = std::getenv(name.c_str());
        had = o != nullptr;
        if (had) old = o;
        setenv(name.c_str(), value, 1);
    }
    ~EnvVar() { had ? setenv(name.c_str(), old.c_str(), 1) : unsetenv(name.c_str()); }
};

}  // namespace

TEST_F(AudioTest, OneShotsOverlapAndAreRecordedWithVolumeTimeAndSource) {
    auto hit = clip("hit_1", 0.2f), coin = clip("battle_collect", 0.1f);
    effect->playOneShot(hit, 0.8f);
    advanceMs(50);
    effect->playOneShot(coin, 0.8f);
    effect->playOneShot(hit, 0.5f);  // the same clip again does not cut off the first

    auto sounding = rec.soundingOneShots(effect->sourceId());
    ASSERT_EQ(sounding.size(), 3u);
    EXPECT_EQ(sounding[0].clip, "hit_1");
    EXPECT_EQ(sounding[1].clip, "battle_collect");
    EXPECT_FLOAT_EQ(sounding[2].volume, 0.5f);

    auto shots = rec.records(AudioOp::OneShot);
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[0].timeMs + 50, shots[1].timeMs);
    EXPECT_FLOAT_EQ(shots[0].volume, 0.8f);
    EXPECT_EQ(shots[0].source, effect->sourceId());
    EXPECT_NE(effect->sourceId(), music->sourceId());

    advanceMs(120);  // the coin (0.1 s) is over, both hits (0.2 s) still sound
    EXPECT_EQ(rec.soundingOneShots(effect->sourceId()).size(), 2u);
    effect->stop();
    EXPECT_TRUE(rec.soundingOneShots(effect->sourceId()).empty());
}

TEST_F(AudioTest, ALongRunKeepsTheNewestRecordsInBoundedRoom) {
    auto hit = clip("hit_1", 0.01f);
    const std::size_t played = RecordingAudioBackend::kKeptRecords * 2 + 3;
    for (std::size_t i = 0; i < played; ++i) {
        effect->playOneShot(hit, 0.8f);
        advanceMs(20);
    }
    const auto& records = rec.records();
    ASSERT_LE(records.size(), RecordingAudioBackend::kKeptRecords);
    ASSERT_GE(records.size(), RecordingAudioBackend::kKeptRecords / 2);
    for (std::size_t i = 1; i < records.size(); ++i) ASSERT_EQ(records[i].timeMs, records[i - 1].timeMs + 20) << "in order, none lost between";
}

TEST_F(AudioTest, MusicVolumeChangesApplyToWhatIsPlaying) {
    music->setClip(clip("main", 2.0f));
    music->setLoop(true);
    music->setVolume(0.6f);
    music->play();
    ASSERT_TRUE(music->isPlaying());
    advanceMs(5000);
    EXPECT_TRUE(music->isPlaying());  // looped

    music->setVolume(0.25f);  // the settings slider moved
    EXPECT_FLOAT_EQ(rec.mainVoice(music->sourceId())->volume, 0.25f);
    EXPECT_EQ(rec.records().back().op, AudioOp::Volume);

    // One-shots still sounding follow their source's volume too.
    effect->playOneShot(clip("ui_click", 1.0f), 0.5f);
    effect->setVolume(0.5f);
    EXPECT_FLOAT_EQ(rec.soundingOneShots(effect->sourceId())[0].volume, 0.25f);

    music->pause();
    EXPECT_FALSE(music->isPlaying());
    music->unPause();
    EXPECT_TRUE(music->isPlaying());

    // Asking again restarts from the beginning.
    std::int64_t firstStart = rec.mainVoice(music->sourceId())->startMs;
    music->play();
    EXPECT_GT(rec.mainVoice(music->sourceId())->startMs, firstStart);
    EXPECT_EQ(rec.records(AudioOp::Play).size(), 2u);

    music->stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(rec.mainVoice(music->sourceId()));
}

TEST_F(AudioTest, ANullClipPlaysNothingAndLogsNothing) {
    music->play();  // no clip given
    effect->playOneShot(nullptr, 1.0f);
    EXPECT_TRUE(rec.records().empty());
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(Log::entries().empty());

    // A non-looped effect on the main voice ends with its clip.
    effect->setClip(clip("ui_open", 0.3f));
    effect->play();
    advanceMs(299);
    EXPECT_TRUE(effect->isPlaying());
    advanceMs(2);
    EXPECT_FALSE(effect->isPlaying());
}

TEST(AudioAssets, ClipsTheLoaderLoadsAreSynthesised) {
    ManualClock clock;
    Engine engine{Engine::Config{&clock, true}};
    auto catalogue = std::make_shared<AssetCatalogue>();
    ClipDesc d;
    d.length = 0.5f;
    catalogue->addClip("ui_click", d);
    auto& loader = engine.addSubsystem(std::make_unique<AssetLoader>(catalogue));
    loader.setMode(LoadMode::Immediate);
    engine.addSubsystem(Audio::recording());  // hooks the synthesiser into the loader
    std::shared_ptr<const AudioClip> loaded;
    loader.loadClip("ui_click", [&](std::shared_ptr<const AudioClip> c) { loaded = std::move(c); });
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->samples.size(), static_cast<std::size_t>(0.5f * ClipSynthesizer::kSampleRate));
}

TEST(ClipSynthesizer, FollowsTheDescription) {
    auto crossings = [](const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
        int n = 0;
        for (std::size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
        return n;
    };
    ClipDesc tone;
    tone.frequency = 440;
    tone.length = 1.0f;
    tone.attack = 0.1f;
    tone.decay = 0.1f;
    tone.sustain = 0.5f;
    tone.release = 0.2f;
    tone.volume = 1.0f;
    auto s = ClipSynthesizer::synthesize(tone);
    ASSERT_EQ(s.size(), 44100u);
    EXPECT_NEAR(crossings(s, 0, s.size()), 880, 4);
    auto peak = [&](double from, double to) {
        int m = 0;
        for (auto i = static_cast<std::size_t>(from * 44100); i < static_cast<std::size_t>(to * 44100); ++i)
            m = std::max(m, std::abs(int(s[i])));
        return m;
    };
    EXPECT_LT(peak(0.0, 0.01), 4000);            // attack starts from silence
    EXPECT_GT(peak(0.09, 0.11), 30000);          // full at the end of the attack
    EXPECT_NEAR(peak(0.4, 0.6), 16384, 600);     // sustain at half
    EXPECT_LT(peak(0.99, 1.0), 1000);            // released to silence

    ClipDesc sweep = tone;
    sweep.frequencyEnd = 1320;
    auto up = ClipSynthesizer::synthesize(sweep);
    EXPECT_GT(crossings(up, 22050, 44100), crossings(up, 0, 22050) * 3 / 2);

    ClipDesc noise = tone;
    noise.waveform = "noise";
    EXPECT_EQ(ClipSynthesizer::synthesize(noise), ClipSynthesizer::synthesize(noise));

    // A malformed description still makes a sound, so the mistake is heard.
    ClipDesc broken;
    broken.placeholder = true;
    broken.length = 0;
    auto buzz = ClipSynthesizer::synthesize(broken);
    EXPECT_GT(buzz.size(), 4410u);
    EXPECT_GT(*std::max_element(buzz.begin(), buzz.end()), 10000);
}

// The game's sounds are these samples: a faster synthesis must give every waveform, a sweep and
// the placeholder buzz exactly as before (sample by sample, through a hash of them all).
TEST(ClipSynthesizer, EachWaveformGivesTheSameSamplesAsItAlwaysHas) {
    auto hash = [](const std::vector<std::int16_t>& s) {
        std::uint64_t h = 1469598103934665603ull;  // FNV-1a over the samples' bytes
        for (std::int16_t v : s)
            for (int b = 0; b < 2; ++b) h = (h ^ ((static_cast<std::uint16_t>(v) >> (8 * b)) & 0xFFu)) * 1099511628211ull;
        return h;
    };
    struct Case {
        const char* waveform;
        float frequencyEnd;
        bool placeholder;
        std::uint64_t expected;
    };
    const Case cases[] = {
        {"sine", 0.0f, false, 11754043816107011311ull},
        {"square", 0.0f, false, 2400534281585820515ull},
        {"saw", 0.0f, false, 9648579740548486582ull},
        {"triangle", 0.0f, false, 595684352731518873ull},
        {"noise", 0.0f, false, 18208098763951313834ull},
        {"hum", 0.0f, false, 11754043816107011311ull},  // an unknown name sounds as a sine
        {"saw", 1320.0f, false, 13213615384173222295ull},
        {"sine", 0.0f, true, 11200019058965375967ull},  // the placeholder buzz
    };
    for (const Case& c : cases) {
        ClipDesc d;
        d.waveform = c.waveform;
        d.frequency = 523.25f;
        d.frequencyEnd = c.frequencyEnd;
        d.length = 0.3f;
        d.placeholder = c.placeholder;
        EXPECT_EQ(hash(ClipSynthesizer::synthesize(d)), c.expected)
            << c.waveform << (c.frequencyEnd > 0 ? " swept" : "") << (c.placeholder ? " placeholder" : "");
    }
}

TEST(AudioDevice, WithoutASoundDeviceTheRunGoesOnSilentAfterOneLogLine) {
    Log::setEcho(false);
    Log::clearEntries();
    EnvVar driver("SDL_AUDIODRIVER", "no-such-driver");
    auto audio = Audio::openDevice();
    ASSERT_TRUE(audio);
    EXPECT_FALSE(audio->hasDevice());
    EXPECT_NE(audio->recorder(), nullptr);
    auto entries = Log::entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].kind, LogKind::Warning);
    EXPECT_NE(entries[0].message.find("no sound device"), std::string::npos);
}

// The real mixer, on SDL's silent dummy device: a source of the root object plays through it.
class MixerDevice : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        ASSERT_TRUE(audio.hasDevice());
    }

    EnvVar driver{"SDL_AUDIODRIVER", "dummy"};  // before the device opens
    ManualClock clock;
    Engine engine{Engine::Config{&clock, true}};
    Audio& audio = engine.addSubsystem(Audio::openDevice());
    AudioSource* source = Object::create("Root")->addComponent<AudioSource>();
};

TEST_F(MixerDevice, PlaysThroughTheMixer) {
    AudioSource* music = source;
    music->setClip(clip("main", 1.0f));  // not synthesised yet: the mixer does it
    music->setLoop(true);
    music->play();
    EXPECT_TRUE(music->isPlaying());
    music->setVolume(0.3f);
    music->pause();
    EXPECT_FALSE(music->isPlaying());
    music->unPause();
    EXPECT_TRUE(music->isPlaying());
    for (int i = 0; i < 40; ++i) music->playOneShot(clip("hit_1", 0.2f), 1.0f);  // more than there are channels
    music->stop();
    EXPECT_FALSE(music->isPlaying());
}

// Effects take only the channels after the music's reserved ones, each already at its own level
// when it starts (the mixer's thread may mix it at once), and once those are all busy the next
// effect is dropped while the music plays on.
TEST_F(MixerDevice, EffectsStartAtTheirOwnLevelOnSharedChannelsOnly) {
    source->setClip(clip("main", 2.0f));
    source->setLoop(true);
    source->play();
    Mix_Volume(-1, MIX_MAX_VOLUME);  // every channel left at full by whatever played on it before
    constexpr int kShared = MixerAudioBackend::kChannels - MixerAudioBackend::kReservedChannels;
    // One clip, made into the mixer's sound once, and long enough to outlast the checks below
    // even on a slow (sanitized) build.
    const auto effect = clip("long_hit", 10.0f);
    for (int i = 0; i < kShared + 3; ++i) source->playOneShot(effect, 0.25f);
    int playingShared = 0;
    for (int ch = MixerAudioBackend::kReservedChannels; ch < MixerAudioBackend::kChannels; ++ch) {
        EXPECT_TRUE(Mix_Playing(ch)) << "channel " << ch;
        EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME / 4) << "channel " << ch;
        playingShared += Mix_Playing(ch);
    }
    EXPECT_EQ(playingShared, kShared);
    int playingReserved = 0;
    for (int ch = 0; ch < MixerAudioBackend::kReservedChannels; ++ch) playingReserved += Mix_Playing(ch);
    EXPECT_EQ(playingReserved, 1);  // the music alone
    EXPECT_TRUE(source->isPlaying());
    source->stop();
}

// On a machine without a sound card the sound library probes for one and, unless silenced,
// prints its own error lines past the game's log; the game names the missing device once itself.
TEST(MixerAudioBackendTest, TheSoundLibraryPrintsNothingOfItsOwnWhileTheDeviceIsProbed) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    const std::string savedDriver = driver ? driver : "";
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    std::FILE* capture = std::tmpfile();
    ASSERT_NE(capture, nullptr);
    std::fflush(stderr);
    const int savedErr = dup(STDERR_FILENO);
    dup2(fileno(capture), STDERR_FILENO);
    {
        engine::MixerOpenResult opened = engine::MixerAudioBackend::open();
        (void)opened;  // a device, or none: either way the library stays quiet
    }
    std::fflush(stderr);
    dup2(savedErr, STDERR_FILENO);
    close(savedErr);
    if (driver) setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");

    std::rewind(capture);
    std::string printed;
    char buf[512];
    while (std::fgets(buf, sizeof buf, capture)) printed += buf;
    std::fclose(capture);
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
}
