#pragma once

// The player's save record: one record, written whole under the key "NativeData" at the end of
// any frame that changed it.
class NativeData {
public:
    int advCount = 0;           // battles entered
    float effectVolume = 1.0f;  // 0..1
    float musicVolume = 1.0f;   // 0..1
    bool reduceEffect = false;  // bullets play no hit effect while set

    // Set by every change to the record; the root writes the record at the frame's end.
    static inline bool isSave = false;

    void saveData();
    void setEffectValume(float valume);
    void setMusicVolume(float valume);
};
