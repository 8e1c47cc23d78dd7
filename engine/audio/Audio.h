#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Subsystem.h"

namespace engine {

class RecordingAudioBackend;

// The sound service the AudioSource components play through. It owns one backend: SDL_mixer on
// a desktop, or the recording one headless, in tests, and when there is no sound device.
// When attached it makes the asset loader synthesise clips (if the loader is already there;
// otherwise call ClipSynthesizer::install on it).
class Audio : public Subsystem {
public:
    // Opens the sound device; without one (no device, a headless X server) the run goes on
    // silent with the recording backend and one warning in the log.
    static std::unique_ptr<Audio> openDevice();
    static std::unique_ptr<Audio> recording();
    explicit Audio(std::unique_ptr<AudioBackend> backend);
    ~Audio() override;

    void attached(Engine& engine) override;

    AudioBackend& backend() { return *backend_; }
    // The backend when it is the recording one, else null.
    RecordingAudioBackend* recorder() const;
    bool hasDevice() const;

    // A new id for a source; ids count from 0.
    SourceId newSource() { return nextSource_++; }

private:
    std::unique_ptr<AudioBackend> backend_;
    SourceId nextSource_ = 0;
};

}  // namespace engine
