/*
 * Plays sounds through two sources on the root object, one for effects and one for music.
 * playEffectOnce starts one-shots on the effect source, while playEffect and playMusic go through
 * restart and replace the source's own clip. The sources are tested at each use, so before init,
 * or without a root, the calls make no sound.
 */
#include "app/audio/AudioMgr.h"

#include "app/Game.h"
#include "app/Root.h"
#include "app/res/ResMgr.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace {

std::shared_ptr<const engine::AudioClip> clipNamed(const std::string& name) {
    // ResMgr is used without a test, so it must exist before the first sound is played.
    return Game::resMgr->GetAudioClip(name);
}

// The source's own clip from its beginning (whatever it played before stops).
void restart(engine::AudioSource& source, const std::string& clipName, bool isLoop, float volume) {
    source.stop();
    source.setClip(clipNamed(clipName));
    source.setLoop(isLoop);
    source.setVolume(volume);
    source.play();
}

}  // namespace

void AudioMgr::init() {
    clipDic.clear();
    Root* root = Game::root.get();
    if (!root) return;
    effect = root->object().addComponent<engine::AudioSource>();
    music = root->object().addComponent<engine::AudioSource>();
}

void AudioMgr::playEffectOnce(const std::string& clipName) {
    // Returns before the time entry is touched, so a muted request does not open the 50 ms window.
    if (effectVolume == 0.0f || clipName.empty()) return;
    std::int64_t now = engine::Engine::instance().time().monotonicMs();
    // Exactly 50 ms after the last start is still too soon; a skipped request does not extend it.
    auto [it, first] = clipDic.try_emplace(clipName, now);
    // For a clip started at 1000, requests at 1030 and 1050 return here, and one at 1051 plays and
    // moves the entry to 1051.
    if (!first) {
        if (now - it->second <= kRepeatWindowMs) return;
        it->second = now;
    }
    if (auto* source = effect.get()) source->playOneShot(clipNamed(clipName), effectVolume);
}

void AudioMgr::playEffect(const std::string& clipName, bool isLoop) {
    engine::AudioSource* source = effect.get();
    if (clipName.empty() || !source) return;
    // Neither the zero-volume test nor the repeat window of playEffectOnce applies on this path.
    restart(*source, clipName, isLoop, effectVolume);
}

void AudioMgr::stopEffect() {
    if (auto* source = effect.get()) source->stop();
}

void AudioMgr::playMusic(const std::string& clipName, bool isLoop) {
    if (engine::AudioSource* source = music.get()) restart(*source, clipName, isLoop, musicVolume);
}

void AudioMgr::pauseMusic() {
    if (auto* source = music.get()) source->pause();
}

void AudioMgr::resumeMusic() {
    if (auto* source = music.get()) source->unPause();
}

void AudioMgr::stopMusic() {
    if (auto* source = music.get()) source->stop();
}

void AudioMgr::setMusicVolume(float volume) {
    musicVolume = volume;
    if (auto* source = music.get()) source->setVolume(musicVolume);
}
