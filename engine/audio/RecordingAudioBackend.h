#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

enum class AudioOp { Play, OneShot, Pause, Resume, Stop, Volume };

// One call a source made, as heard: the clip's name, the volume it sounds at (a one-shot's is
// its scale times the source's volume), and the time on the engine's monotonic clock.
struct AudioRecord {
    AudioOp op = AudioOp::Play;
    SourceId source = 0;
    std::string clip;
    float volume = 0.0f;
    bool loop = false;
    std::int64_t timeMs = 0;
};

// Plays nothing and keeps a record of its calls (the newest few thousand), with what each source would be sounding at a
// given moment. Used headless, in tests, and when there is no sound device.
class RecordingAudioBackend final : public AudioBackend {
public:
    struct Voice {
        std::string clip;
        float volume = 0.0f;  // as heard
        float volumeScale = 1.0f;
        bool loop = false;
        bool paused = false;
        std::int64_t startMs = 0;
        float length = 0.0f;  // seconds
    };

    // `nowMs` reads the clock records are stamped with; the engine's Audio sets it when attached.
    explicit RecordingAudioBackend(std::function<std::int64_t()> nowMs = {}) : nowMs_(std::move(nowMs)) {}
    void setClock(std::function<std::int64_t()> nowMs) { nowMs_ = std::move(nowMs); }

    void play(SourceId source, std::shared_ptr<const AudioClip> clip, bool loop, float volume) override;
    void playOneShot(SourceId source, std::shared_ptr<const AudioClip> clip, float volumeScale, float sourceVolume) override;
    void pause(SourceId source) override;
    void resume(SourceId source) override;
    void stop(SourceId source) override;
    void setVolume(SourceId source, float volume) override;
    bool isPlaying(SourceId source) const override;

    // The calls, oldest first: the newest kKeptRecords at least (older ones are let go half at a
    // time).
    const std::vector<AudioRecord>& records() const { return records_; }
    static constexpr std::size_t kKeptRecords = 4096;
    std::vector<AudioRecord> records(AudioOp op) const;
    void clear() { records_.clear(); }
    // The source's main voice, if it has one that was not stopped.
    std::optional<Voice> mainVoice(SourceId source) const;
    // One-shots of the source still sounding now.
    std::vector<Voice> soundingOneShots(SourceId source) const;

private:
    struct SourceState {
        std::optional<Voice> main;
        std::vector<Voice> oneShots;
    };
    std::int64_t now() const { return nowMs_ ? nowMs_() : 0; }
    bool sounding(const Voice& v) const;
    void record(AudioOp op, SourceId source, const std::string& clip, float volume, bool loop);

    std::function<std::int64_t()> nowMs_;
    std::vector<AudioRecord> records_;
    std::map<SourceId, SourceState> sources_;
};

}  // namespace engine
