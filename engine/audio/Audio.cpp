/*
 * Chooses the backend that sound goes through and connects it to the engine. The mixer is tried
 * first, and the recording backend takes over when it does not open, so an Audio from openDevice
 * has a backend either way.
 */
#include "engine/audio/Audio.h"

#include "engine/assets/AssetLoader.h"
#include "engine/audio/ClipSynthesizer.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<Audio> Audio::openDevice() {
    MixerOpenResult mixer = MixerAudioBackend::open();
    if (mixer.backend) return std::make_unique<Audio>(std::move(mixer.backend));
    Log::warning("audio: no sound device (" + mixer.error + "); the game runs without sound");
    return recording();
}

std::unique_ptr<Audio> Audio::recording() { return std::make_unique<Audio>(std::make_unique<RecordingAudioBackend>()); }

Audio::Audio(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

Audio::~Audio() = default;

void Audio::attached(Engine& engine) {
    // The clock keeps a reference to the engine, so the engine must outlive its use.
    if (auto* rec = recorder()) rec->setClock([&engine] { return engine.time().monotonicMs(); });
    // Does nothing when the loader is not attached yet.
    if (auto* loader = engine.subsystem<AssetLoader>()) ClipSynthesizer::install(*loader);
}

RecordingAudioBackend* Audio::recorder() const { return dynamic_cast<RecordingAudioBackend*>(backend_.get()); }

bool Audio::hasDevice() const { return dynamic_cast<MixerAudioBackend*>(backend_.get()) != nullptr; }

}  // namespace engine
