/*
 * Writes a changed setting into the save record when one exists. Volume changes also go to the
 * audio manager, with or without a record.
 */
#include "data/player/PlayerSettings.h"

#include "app/Game.h"
#include "app/audio/AudioMgr.h"
#include "data/player/DataMgr.h"

namespace PlayerSettings {

namespace {

NativeData* record() { return Game::dataMgr ? Game::dataMgr->nativeData.get() : nullptr; }

}  // namespace

void setEffectVolume(float value) {
    if (NativeData* d = record()) d->setEffectValume(value);
    Game::audioMgr->setEffectVolume(value);
}

void setMusicVolume(float value) {
    if (NativeData* d = record()) d->setMusicVolume(value);
    Game::audioMgr->setMusicVolume(value);
}

void setSwitch(bool NativeData::*field, bool value) {
    if (NativeData* d = record()) {
        d->*field = value;
        // The member pointer writes the field directly, so the save request has to be raised here.
        NativeData::isSave = true;
    }
}

}  // namespace PlayerSettings
