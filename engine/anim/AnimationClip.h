#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Ease.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// One named clip of an Animation: keyframed tracks over `duration` seconds, sampled linearly
// between keys (before the first key its value holds, after the last key the last value). A
// track without keys leaves that property alone. In a template:
//   {"name": "open", "duration": 0.3, "clock": "unscaled", "loop": false,
//    "position": [[0, 0, -40], [0.3, 0, 0]],        // [time, x, y(, z)]; without z the z stays
//    "scale":    [[0, 0.8, 0.8], [0.3, 1, 1]],       // [time, x, y(, z)]
//    "rotation": [[0, 0], [0.3, 90]],                // [time, degrees]
//    "alpha":    [[0, 0], [0.3, 1]],                 // [time, alpha]
//    "onEnd": "openAni"}                             // or {"method": "...", "arg": ...}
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
    TimeMode clock = TimeMode::Unscaled;
    std::vector<VectorKey> position;
    std::vector<VectorKey> scale;
    std::vector<FloatKey> rotation;
    std::vector<FloatKey> alpha;
    // Sent to the object (sendMessage) each time the clip reaches its end.
    std::string endMethod;
    MethodArg endArg;

    static Vec3 sample(const std::vector<VectorKey>& keys, float time, Vec3 current);
    static float sample(const std::vector<FloatKey>& keys, float time);

    // Reads a clip from its template description; logs errors under `where` and returns nullopt
    // when the clip is unusable (no name, a negative duration). A bad track is left out.
    static std::optional<AnimationClip> fromJson(const nlohmann::json& node, const std::string& where);
};

}  // namespace engine
