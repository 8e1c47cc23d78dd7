/*
 * Forwards a component's sound calls to the backend of the engine's Audio subsystem, under an id
 * taken once and kept. Commands look the subsystem up through audio() and go no further when there
 * is none. Clip, loop flag and volume live here and are handed over at play, so a changed clip or
 * loop flag is heard from the next play.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"

namespace engine {

Audio* AudioSource::audio() {
    if (!audio_)
        if (Engine* engine = Engine::current()) {
            audio_ = engine->subsystem<Audio>();
            if (audio_ && id_ < 0) id_ = audio_->newSource();
        }
    return audio_;
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (Audio* a = audio()) a->backend().setVolume(id_, volume_);
}

void AudioSource::play() {
    if (!clip_) return;
    if (Audio* a = audio()) a->backend().play(id_, clip_, loop_, volume_);
}

void AudioSource::pause() {
    if (Audio* a = audio()) a->backend().pause(id_);
}

void AudioSource::unPause() {
    if (Audio* a = audio()) a->backend().resume(id_);
}

void AudioSource::stop() {
    if (Audio* a = audio()) a->backend().stop(id_);
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) return;
    if (Audio* a = audio()) a->backend().playOneShot(id_, std::move(clip), std::clamp(volumeScale, 0.0f, 1.0f), volume_);
}

bool AudioSource::isPlaying() const {
    // Uses the cached pointer without a lookup, so a source that has sent no command yet reports
    // false.
    return audio_ && audio_->backend().isPlaying(id_);
}

void AudioSource::readFields(FieldReader& r) {
    r.read("loop", loop_);
    float v = volume_;
    if (r.read("volume", v)) volume_ = std::clamp(v, 0.0f, 1.0f);
}

}  // namespace engine
