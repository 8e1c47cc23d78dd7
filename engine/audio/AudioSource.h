#pragma once

#include <memory>

#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class Audio;

// A sound source on an object: a main clip (music, or a looped effect) with its loop flag and
// volume, plus overlapping one-shots. It plays through the engine's Audio subsystem; without
// one it keeps its settings and stays silent. A null clip plays nothing and logs nothing.
// Disabling the component or its object stops what it plays.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip() const { return clip_; }
    void setClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    // 0..1; applied at once to the main clip and to one-shots still sounding.
    void setVolume(float volume);

    // The clip from its beginning, always (a call while it plays restarts it).
    void play();
    void pause();
    void unPause();
    // Stops the main clip and every one-shot.
    void stop();
    // On top of whatever plays, at volumeScale x the source's volume.
    void playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    bool isPlaying() const;

    // -1 until the source first reaches the Audio subsystem.
    SourceId sourceId() const { return id_; }

    void onDisable() override { stop(); }
    void readFields(FieldReader& reader) override;
    std::string_view typeName() const override { return "AudioSource"; }

private:
    // The subsystem and this source's id in it; null when there is none.
    Audio* audio();
    Audio* audio_ = nullptr;
    SourceId id_ = -1;
    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
};

}  // namespace engine
