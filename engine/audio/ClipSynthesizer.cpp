/*
 * Turns a clip description into signed 16-bit samples, computed one at a time. For each sample
 * synthesize picks the frequency, moves the phase on, and multiplies the waveform's value by the
 * envelope and the volume. The phase and the noise state carry over from sample to sample, so
 * samples must be made in order from the first. install hands fill to the loader, and fill writes
 * the result into the clip.
 */
#include "engine/audio/ClipSynthesizer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetLoader.h"

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;

enum class Form { sine, square, saw, triangle, noise };

// Read once per clip: compared per sample, the name cost more than the sound.
Form formOf(const std::string& name) {
    if (name == "square") return Form::square;
    if (name == "saw") return Form::saw;
    if (name == "triangle") return Form::triangle;
    if (name == "noise") return Form::noise;
    return Form::sine;
}

// Phase counts cycles, not radians, and only its fraction matters. The triangle runs from -1 at 0
// to 1 at 0.5 and back. Noise ignores the phase: it steps the caller's state and scales the top 24
// bits to -1 up to just under 1.
float wave(Form form, double phase, std::uint32_t& noise) {
    double frac = phase - std::floor(phase);
    switch (form) {
        case Form::square: return frac < 0.5 ? 1.0f : -1.0f;
        case Form::saw: return static_cast<float>(2.0 * frac - 1.0);
        case Form::triangle: return static_cast<float>(1.0 - 4.0 * std::fabs(frac - 0.5));
        case Form::noise:
            noise = noise * 1664525u + 1013904223u;
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
        case Form::sine: break;
    }
    return static_cast<float>(std::sin(kTwoPi * frac));
}

// A zero attack or decay makes its test fail, so neither is ever a divisor of zero. With attack
// 0.1, decay 0.2 and sustain 0.5, t = 0.2 gives 1 - 0.5 * 0.1 / 0.2 = 0.75. Release scales
// whatever level was reached, so it may overlap the attack or decay in a short clip.
float envelope(const ClipDesc& d, float t, float length) {
    float attack = std::max(d.attack, 0.0f), decay = std::max(d.decay, 0.0f), release = std::max(d.release, 0.0f);
    float sustain = std::clamp(d.sustain, 0.0f, 1.0f);
    float level;
    if (t < attack) level = t / attack;
    else if (t < attack + decay) level = 1.0f - (1.0f - sustain) * (t - attack) / decay;
    else level = sustain;
    if (release > 0.0f && t > length - release) level *= std::max(0.0f, (length - t) / release);
    return level;
}

// The sound of a clip that could not be read: two short square beeps, high then low.
ClipDesc placeholderSound() {
    ClipDesc d;
    d.waveform = "square";
    d.frequency = 880.0f;
    d.frequencyEnd = 0.0f;
    d.length = 0.24f;
    d.attack = 0.005f;
    d.decay = 0.0f;
    d.sustain = 1.0f;
    d.release = 0.02f;
    d.volume = 0.5f;
    return d;
}

}  // namespace

std::vector<std::int16_t> ClipSynthesizer::synthesize(const ClipDesc& input, int sampleRate) {
    const bool buzz = input.placeholder;
    const ClipDesc d = buzz ? placeholderSound() : input;
    const float length = std::clamp(d.length, 0.0f, kMaxLength);
    const std::size_t count = static_cast<std::size_t>(length * static_cast<float>(sampleRate));
    std::vector<std::int16_t> out(count);
    double phase = 0.0;
    std::uint32_t noise = 0x9E3779B9u;
    const float volume = std::clamp(d.volume, 0.0f, 1.0f);
    const Form form = formOf(d.waveform);
    for (std::size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        float f = d.frequency;
        if (buzz) f = t < length * 0.5f ? 880.0f : 440.0f;
        else if (d.frequencyEnd > 0.0f && length > 0.0f) f = d.frequency + (d.frequencyEnd - d.frequency) * (t / length);
        // Summed rather than computed as f * t, so the wave stays continuous while the frequency
        // changes. At 44100 samples a second, 441 Hz adds 0.01 of a cycle.
        phase += std::max(f, 0.0f) / static_cast<double>(sampleRate);
        float s = wave(form, phase, noise) * envelope(d, t, length) * volume;
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    }
    return out;
}

void ClipSynthesizer::fill(AudioClip& clip) {
    clip.sampleRate = kSampleRate;
    clip.samples = synthesize(clip.desc, kSampleRate);
}

void ClipSynthesizer::install(AssetLoader& loader) { loader.setClipSynthesizer(&ClipSynthesizer::fill); }

}  // namespace engine
