#pragma once

#include <memory>

#include "engine/assets/AssetTypes.h"

namespace engine {

// One audio source (a component). Each has a main voice (play, pause, resume; a looped music
// track) and any number of overlapping one-shots.
using SourceId = int;

// Where sources sound. Volumes are 0..1. Main thread only.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts `clip` from its beginning on the source's main voice, replacing what it played.
    virtual void play(SourceId source, std::shared_ptr<const AudioClip> clip, bool loop, float volume) = 0;
    // Starts `clip` on top of whatever the source plays, at volumeScale x the source's volume.
    virtual void playOneShot(SourceId source, std::shared_ptr<const AudioClip> clip, float volumeScale,
                             float sourceVolume) = 0;
    virtual void pause(SourceId source) = 0;
    virtual void resume(SourceId source) = 0;
    // Stops the main voice and every one-shot of the source.
    virtual void stop(SourceId source) = 0;
    // Applies at once to everything the source is playing.
    virtual void setVolume(SourceId source, float volume) = 0;
    // The main voice is sounding (started, not paused, not finished).
    virtual bool isPlaying(SourceId source) const = 0;
};

}  // namespace engine
