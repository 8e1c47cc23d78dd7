#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "app/event/BaseData.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

// The game's sound: one music track and overlapping effects, on two sources of the root object
// (effects first, music second). Clips come from ResMgr's cache by name. The two volumes are
// given to it: from the save record once the record has loaded (the start-up), and by the
// settings layer whenever the player moves a slider; a new volume applies from the next play,
// and the music's at once. Main thread only.
//
// Effects follow two rules: nothing plays while the effect volume is 0, and one clip does not
// start again within 50 ms of its last start (per clip name, on the monotonic clock, so it holds
// at time scale 0). A clip that is not loaded plays nothing, silently.
class AudioMgr {
public:
    static constexpr std::int64_t kRepeatWindowMs = 50;

    engine::Ref<engine::AudioSource> effect;
    engine::Ref<engine::AudioSource> music;
    // Per effect name, when playEffectOnce last started it (monotonic milliseconds). Asked on
    // every hit of the battle, so hashed; nothing walks it.
    std::unordered_map<std::string, std::int64_t> clipDic;
    // 0..1; full until the save record's volumes are given.
    float effectVolume = 1.0f;
    float musicVolume = 1.0f;

    // Adds the two sources to the root object.
    void init();

    void playEffectOnce(const std::string& clipName);
    // The effect source's own clip (stops what it played); nothing for an empty name.
    void playEffect(const std::string& clipName, bool isLoop);
    void stopEffect();
    // Always restarts the music from the beginning, even the clip already playing.
    void playMusic(const std::string& clipName, bool isLoop);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    void setEffectVolume(float volume) { effectVolume = volume; }
    // Also applies to the music playing now.
    void setMusicVolume(float volume);
    void OnMuteMusicListener(const BaseDataPtr& data) {}
    void OnMuteSoundListener(const BaseDataPtr& data) {}
};
