#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// How a sprite is drawn: there is no art, so every sprite is a described shape.
struct SpriteDesc {
    std::string shape = "rect";  // rect, roundrect, circle, ring, triangle, diamond, star
    float width = 64.0f;         // natural size in pixels
    float height = 64.0f;
    Color color{1, 1, 1, 1};
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0.0f;
    float cornerRadius = 8.0f;
    std::string label;  // a short text drawn on the shape
    Color labelColor{1, 1, 1, 1};
    // A description that could not be read: drawn as a visible placeholder.
    bool placeholder = false;
};

// How a sound clip is synthesised: there are no recordings either.
struct ClipDesc {
    std::string waveform = "sine";  // sine, square, saw, triangle, noise
    float frequency = 440.0f;       // Hz at the start
    float frequencyEnd = 0.0f;      // Hz at the end (0: no sweep)
    float length = 0.2f;            // seconds
    float attack = 0.01f;
    float decay = 0.05f;
    float sustain = 0.7f;  // level 0..1
    float release = 0.05f;
    float volume = 0.8f;
    bool placeholder = false;
};

// A loaded sprite. `rgba` holds pixels only for a texture that came from elsewhere (a downloaded
// picture); otherwise the renderer draws `desc`.
struct Sprite {
    std::string name;
    SpriteDesc desc;
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::vector<std::uint8_t> rgba;

    float width() const { return pixelWidth > 0 ? static_cast<float>(pixelWidth) : desc.width; }
    float height() const { return pixelHeight > 0 ? static_cast<float>(pixelHeight) : desc.height; }
};

// A loaded sound clip; the audio module fills the samples when it loads one.
struct AudioClip {
    std::string name;
    ClipDesc desc;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;  // mono

    float length() const { return desc.length; }
};

enum class AssetKind { Template, Sprite, Clip };

}  // namespace engine
