#pragma once

#include "data/player/NativeData.h"

// The player's settings as the settings layer and the battle's pause layer change them: each
// change is written to the record (saved at the frame's end) and, for the volumes, heard at once.
namespace PlayerSettings {

void setEffectVolume(float value);
void setMusicVolume(float value);
// One of the record's on/off settings (hidden numbers, fewer effects, no vibration, ...).
void setSwitch(bool NativeData::*field, bool value);

}  // namespace PlayerSettings
