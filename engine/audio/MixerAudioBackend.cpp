#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/ClipSynthesizer.h"

namespace engine {
namespace {

int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// A mono 16-bit WAV file in memory: the mixer converts it to the device's format on load.
std::vector<std::uint8_t> wavFile(const std::vector<std::int16_t>& samples, int rate) {
    std::vector<std::uint8_t> out;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(rate));
    put32(out, static_cast<std::uint32_t>(rate) * 2);
    put16(out, 2);
    put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, dataBytes);
    for (std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
    return out;
}

// The sound library's own error printer writes straight to standard error (a machine without a
// sound card gets a page of "cannot find card" lines while the device is probed). The game
// reports a missing device itself, in one line; the library's lines are dropped.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void MixerAudioBackend::silenceSoundLibrary() { snd_lib_error_set_handler(&quietAlsa); }

MixerOpenResult MixerAudioBackend::open() {
    silenceSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return {nullptr, SDL_GetError()};
    if (Mix_OpenAudio(ClipSynthesizer::kSampleRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::string error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return {nullptr, error};
    }
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kReservedChannels);
    Mix_GroupChannels(kReservedChannels, kChannels - 1, kSharedGroup);
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    backend->opened_ = true;
    return {std::move(backend), {}};
}

MixerAudioBackend::~MixerAudioBackend() {
    if (!opened_) return;
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : chunks_)
        if (chunk.chunk) Mix_FreeChunk(chunk.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::chunkOf(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
    Chunk entry;
    entry.clip = clip;
    // A clip made without the loader's synthesiser has no samples yet.
    entry.wav = clip->samples.empty() ? wavFile(ClipSynthesizer::synthesize(clip->desc), ClipSynthesizer::kSampleRate)
                                      : wavFile(clip->samples, clip->sampleRate);
    entry.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(entry.wav.data(), static_cast<int>(entry.wav.size())), 1);
    Mix_Chunk* chunk = entry.chunk;
    chunks_.emplace(clip.get(), std::move(entry));
    return chunk;
}

MixerAudioBackend::Voice MixerAudioBackend::start(Mix_Chunk* chunk, int channel, bool loop, float volume) {
    if (!chunk) return {};
    // The channel is chosen and given its volume before the sound starts on it: the mixer runs
    // on its own thread, and a volume set after the start could miss the sound's first block,
    // which would then play at the level of whatever that channel played last.
    const int ch = channel >= 0 ? channel : Mix_GroupAvailable(kSharedGroup);
    if (ch < 0 || ch >= kChannels) return {};  // every channel busy: this sound is dropped
    Mix_Volume(ch, mixVolume(volume));
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) != ch) return {};
    channelSerial_[static_cast<std::size_t>(ch)] = nextSerial_;
    return {ch, nextSerial_++, 1.0f};
}

bool MixerAudioBackend::owns(const Voice& v) const {
    return v.channel >= 0 && channelSerial_[static_cast<std::size_t>(v.channel)] == v.serial;
}

void MixerAudioBackend::play(SourceId source, std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
    if (!clip) return;
    SourceState& s = sources_[source];
    if (owns(s.main)) Mix_HaltChannel(s.main.channel);
    int channel = source >= 0 && source < kReservedChannels ? source : -1;
    s.main = start(chunkOf(clip), channel, loop, volume);
    s.paused = false;
}

void MixerAudioBackend::playOneShot(SourceId source, std::shared_ptr<const AudioClip> clip, float volumeScale,
                                    float sourceVolume) {
    if (!clip) return;
    SourceState& s = sources_[source];
    std::erase_if(s.oneShots, [this](const Voice& v) { return !owns(v) || !Mix_Playing(v.channel); });
    Voice v = start(chunkOf(clip), -1, false, volumeScale * sourceVolume);
    if (v.channel < 0) return;
    v.volumeScale = volumeScale;
    s.oneShots.push_back(v);
}

void MixerAudioBackend::pause(SourceId source) {
    SourceState& s = sources_[source];
    if (owns(s.main)) Mix_Pause(s.main.channel);
    s.paused = true;
}

void MixerAudioBackend::resume(SourceId source) {
    SourceState& s = sources_[source];
    if (owns(s.main)) Mix_Resume(s.main.channel);
    s.paused = false;
}

void MixerAudioBackend::stop(SourceId source) {
    SourceState& s = sources_[source];
    if (owns(s.main)) Mix_HaltChannel(s.main.channel);
    for (const Voice& v : s.oneShots)
        if (owns(v)) Mix_HaltChannel(v.channel);
    s = SourceState{};
}

void MixerAudioBackend::setVolume(SourceId source, float volume) {
    SourceState& s = sources_[source];
    if (owns(s.main)) Mix_Volume(s.main.channel, mixVolume(volume));
    for (const Voice& v : s.oneShots)
        if (owns(v)) Mix_Volume(v.channel, mixVolume(v.volumeScale * volume));
}

bool MixerAudioBackend::isPlaying(SourceId source) const {
    auto it = sources_.find(source);
    if (it == sources_.end() || it->second.paused || !owns(it->second.main)) return false;
    return Mix_Playing(it->second.main.channel) != 0;
}

}  // namespace engine
