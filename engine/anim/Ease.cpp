/*
 * Maps linear progress to eased progress with closed-form curves that keep no state, and finds a
 * curve by its text name.
 */
#include "engine/anim/Ease.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

float applyEase(Ease ease, float t) {
    // Progress outside the range is held at its ends, so 1.2 eases like 1.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::OutCubic: {
            float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutSine: return 0.5f * (1.0f - std::cos(t * 3.14159265358979f));
        // Overshoots before settling: at t = 0.5, u is -0.5 and the result is about 1.088, so
        // callers must accept values above 1.
        case Ease::OutBack: {
            const float c1 = 1.70158f;
            const float c3 = c1 + 1.0f;
            float u = t - 1.0f;
            return 1.0f + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

std::optional<Ease> parseEase(std::string_view name) {
    static const std::pair<std::string_view, Ease> kNames[] = {
        {"linear", Ease::Linear},       {"inQuad", Ease::InQuad},     {"outQuad", Ease::OutQuad},
        {"inOutQuad", Ease::InOutQuad}, {"outCubic", Ease::OutCubic}, {"inOutSine", Ease::InOutSine},
        {"outBack", Ease::OutBack},
    };
    // The match is exact and case-sensitive; an unknown name gives nullopt, not a default curve.
    for (const auto& [n, e] : kNames)
        if (n == name) return e;
    return std::nullopt;
}

}  // namespace engine
