#include "data/player/NativeData.h"

void NativeData::saveData() { isSave = false; }

void NativeData::setEffectValume(float valume) {
    effectVolume = valume;
    isSave = true;
}

void NativeData::setMusicVolume(float valume) {
    musicVolume = valume;
    isSave = true;
}
