#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/AssetTypes.h"

namespace engine {

class AssetLoader;

// Makes the samples of a described clip: a waveform at a frequency (optionally swept to a second
// one over the clip), shaped by an attack-decay-sustain-release envelope and scaled by the
// clip's volume. A malformed description (placeholder) sounds as a short two-tone buzz so it
// is noticed. The same description always gives the same samples (noise too).
class ClipSynthesizer {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr float kMaxLength = 30.0f;

    static std::vector<std::int16_t> synthesize(const ClipDesc& desc, int sampleRate = kSampleRate);
    // Fills a loaded clip's sample rate and samples from its description.
    static void fill(AudioClip& clip);
    // Makes the loader synthesise every clip it loads.
    static void install(AssetLoader& loader);
};

}  // namespace engine
