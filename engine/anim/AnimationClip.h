#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Ease.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct AnimationClip;

// A clip's values at one time, for the tracks it has. `time` is kept as its bits: two animations
// whose times have the same bits get the same values.
struct ClipSample {
    // What a sample writes: one bit per track the clip has (and whether its z is keyed), so that
    // writing it asks nothing of the clip. The transform tracks' bits are those of
    // ClipPlayback::readTracks, so the step tells with one mask which transforms it writes.
    // kRelative: the clip's position adds to the animation's base position and its scale
    // multiplies its base scale (see Animation::setBasePosition).
    enum : std::uint8_t {
        kPosition = 1,
        kScale = 2,
        kRotation = 4,
        kPositionZ = 8,
        kScaleZ = 16,
        kAlpha = 32,
        kRelative = 64
    };
    static constexpr std::uint8_t kTransformTracks = kPosition | kScale | kRotation;
    const AnimationClip* clip = nullptr;  // null: holds nothing
    std::uint32_t timeBits = 0;
    std::uint8_t writes = 0;
    Vec3 position;
    Vec3 scale;
    float rotation = 0.0f;
    float alpha = 0.0f;
};

// One named clip of an Animation: keyframed tracks over `duration` seconds, sampled linearly
// between keys (before the first key its value holds, after the last key the last value). A
// track without keys leaves that property alone. In a template:
//   {"name": "open", "duration": 0.3, "clock": "unscaled", "loop": false,
//    "position": [[0, 0, -40], [0.3, 0, 0]],        // [time, x, y(, z)]; without z the z stays
//    "scale":    [[0, 0.8, 0.8], [0.3, 1, 1]],       // [time, x, y(, z)]
//    "rotation": [[0, 0], [0.3, 90]],                // [time, degrees]
//    "alpha":    [[0, 0], [0.3, 1]],                 // [time, alpha]
//    "onEnd": "openAni"}                             // or {"method": "...", "arg": ...}
// With "relative": true the position track adds to a base position and the scale track multiplies
// a base scale, so that the object the game places (a damage number at its hit, an effect at its
// row's scale) carries its own clip: see Animation::setBasePosition. A relative clip's position and
// scale drive the animation's own object (such a track naming another one is an error, and is
// left out); an unkeyed z adds 0 to the base's (multiplies it by 1). Rotation and alpha are the
// clip's own values, as in any clip.
// A track drives the animation's own object unless it names another one under it, by a path of
// child names: "position": {"target": "Text", "keys": [[0, 0, 0], [0.8, 0, 70]]}. So a clip on a
// damage number can raise, swell and fade the number's text.
struct AnimationClip {
    struct VectorKey {
        float time = 0.0f;
        Vec3 value;
        bool hasZ = false;
    };
    struct FloatKey {
        float time = 0.0f;
        float value = 0.0f;
    };

    std::string name;
    float duration = 0.0f;
    bool loop = false;
    bool relative = false;  // see above
    TimeMode clock = TimeMode::Unscaled;
    // The clip's values at the time the TweenSystem's pass (or a start of the clip) last sampled
    // it (see TweenSystem::animate), beside what the pass reads of the clip for every animation.
    // They are the tracks' values at that time and nothing else, so they hold as long as the
    // clip's tracks do; a copy of the clip starts without them. Only the pass and Animation's
    // start of a clip read and write them.
    struct LastSample {
        ClipSample sample;
        LastSample() = default;
        LastSample(const LastSample&) {}
        LastSample& operator=(const LastSample&) {
            sample = {};
            return *this;
        }
    };
    mutable LastSample lastSample;
    std::vector<VectorKey> position;
    std::vector<VectorKey> scale;
    std::vector<FloatKey> rotation;
    std::vector<FloatKey> alpha;
    // Per track, in the order above: the path of the object it drives under the animation's
    // own object; empty for the object itself.
    enum Track { Position, Scale, Rotation, Alpha, TrackCount };
    std::string targets[TrackCount];
    // Sent to the object (sendMessage) each time the clip reaches its end.
    std::string endMethod;
    MethodArg endArg;

    static Vec3 sample(const std::vector<VectorKey>& keys, float time, Vec3 current);
    static float sample(const std::vector<FloatKey>& keys, float time);
    // The same, searching for the keys around `time` from `hint` (the key the last sample of
    // this track started from), which they update; any hint gives the same value.
    static Vec3 sample(const std::vector<VectorKey>& keys, float time, Vec3 current, std::uint8_t& hint);
    static float sample(const std::vector<FloatKey>& keys, float time, std::uint8_t& hint);
    // The same value as sample(keys, time, current, hint) without a current value to read: x and
    // y, and z with `hasZ` (when the keys have one), for the caller to write without reading the
    // target first (thousands of transforms are written each frame, and reading them would wait
    // for each one). The keys are not empty.
    struct VectorSample {
        Vec3 value;
        bool hasZ = false;
    };
    static VectorSample sampleVector(const std::vector<VectorKey>& keys, float time, std::uint8_t& hint);

    // Reads a clip from its template description; logs errors under `where` and returns nullopt
    // when the clip is unusable (no name, a negative duration). A bad track is left out.
    static std::optional<AnimationClip> fromJson(const nlohmann::json& node, const std::string& where);
    // Whether any track drives another object than the animation's own.
    bool drivesOthers() const;

private:
    template <class Key, class Lerp>
    static auto sampleKeys(const std::vector<Key>& keys, float time, std::uint8_t& hint, Lerp lerp);
};

// Sampling is here rather than in the source: thousands of animations sample every frame.
//
// Before the first key its value, after the last key the last value, else between the last key
// at or before `time` and the next one. The search walks on from `hint`, where the last one
// ended: a frame later it is mostly the same pair or the next.
template <class Key, class Lerp>
[[gnu::always_inline]] inline auto AnimationClip::sampleKeys(const std::vector<Key>& keys, float time, std::uint8_t& hint, Lerp lerp) {
    if (time <= keys.front().time) return lerp(keys.front(), keys.front(), 0.0f);
    if (time >= keys.back().time) return lerp(keys.back(), keys.back(), 0.0f);
    std::size_t i = hint < keys.size() && keys[hint].time <= time ? hint : 0;
    while (keys[i + 1].time <= time) ++i;  // stops before the last key: its time is later
    hint = static_cast<std::uint8_t>(std::min<std::size_t>(i, 255));  // any start gives the same value
    const Key& a = keys[i];
    const Key& b = keys[i + 1];
    const float span = b.time - a.time;
    return lerp(a, b, span > 0.0f ? (time - a.time) / span : 1.0f);
}

inline Vec3 AnimationClip::sample(const std::vector<VectorKey>& keys, float time, Vec3 current, std::uint8_t& hint) {
    if (keys.empty()) return current;
    return sampleKeys(keys, time, hint, [current](const VectorKey& a, const VectorKey& b, float f) {
        Vec3 v = a.value + (b.value - a.value) * f;
        if (!a.hasZ || !b.hasZ) v.z = current.z;
        return v;
    });
}

[[gnu::always_inline]] inline AnimationClip::VectorSample AnimationClip::sampleVector(const std::vector<VectorKey>& keys,
                                                                                   float time, std::uint8_t& hint) {
    return sampleKeys(keys, time, hint, [](const VectorKey& a, const VectorKey& b, float f) {
        return VectorSample{a.value + (b.value - a.value) * f, a.hasZ && b.hasZ};
    });
}

inline float AnimationClip::sample(const std::vector<FloatKey>& keys, float time, std::uint8_t& hint) {
    if (keys.empty()) return 0.0f;
    return sampleKeys(keys, time, hint, [](const FloatKey& a, const FloatKey& b, float f) { return a.value + (b.value - a.value) * f; });
}

}  // namespace engine
