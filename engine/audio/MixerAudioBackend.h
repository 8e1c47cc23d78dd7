#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class MixerAudioBackend;

struct [[nodiscard]] MixerOpenResult {
    std::unique_ptr<MixerAudioBackend> backend;
    std::string error;  // why the sound device did not open
};

// Sounds through SDL_mixer. Every voice is a mixer channel; the main voices of the first few
// sources have channels of their own, so a burst of effects never takes the music's channel.
// Clips become mixer chunks the first time they play and stay cached (the clips are kept alive
// with them). Main thread only; one per process.
class MixerAudioBackend final : public AudioBackend {
public:
    static constexpr int kChannels = 32;
    static constexpr int kReservedChannels = 4;
    // The channels after the reserved ones, which any voice may take.
    static constexpr int kSharedGroup = 1;

    // Opens the sound device; the sound library's own error printer is silenced first.
    static MixerOpenResult open();
    // Drops the sound library's error lines (they bypass the game's log). Safe to call again.
    static void silenceSoundLibrary();
    ~MixerAudioBackend() override;

    void play(SourceId source, std::shared_ptr<const AudioClip> clip, bool loop, float volume) override;
    void playOneShot(SourceId source, std::shared_ptr<const AudioClip> clip, float volumeScale, float sourceVolume) override;
    void pause(SourceId source) override;
    void resume(SourceId source) override;
    void stop(SourceId source) override;
    void setVolume(SourceId source, float volume) override;
    bool isPlaying(SourceId source) const override;

private:
    // A voice is a channel plus the serial it was started with: once the channel has been
    // handed to another voice, the old handle no longer matches and is left alone.
    struct Voice {
        int channel = -1;
        std::uint64_t serial = 0;
        float volumeScale = 1.0f;
    };
    struct Chunk {
        std::shared_ptr<const AudioClip> clip;
        std::vector<std::uint8_t> wav;
        Mix_Chunk* chunk = nullptr;
    };
    struct SourceState {
        Voice main;
        std::vector<Voice> oneShots;
        bool paused = false;
    };

    MixerAudioBackend() = default;
    Mix_Chunk* chunkOf(const std::shared_ptr<const AudioClip>& clip);
    Voice start(Mix_Chunk* chunk, int channel, bool loop, float volume);
    bool owns(const Voice& v) const;

    std::unordered_map<const AudioClip*, Chunk> chunks_;
    std::map<SourceId, SourceState> sources_;
    std::vector<std::uint64_t> channelSerial_ = std::vector<std::uint64_t>(kChannels, 0);
    std::uint64_t nextSerial_ = 1;
    bool opened_ = false;
};

}  // namespace engine
