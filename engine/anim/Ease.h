#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Easing curves: map linear progress 0..1 to eased progress (0 -> 0, 1 -> 1).
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, OutBack };

float applyEase(Ease ease, float t);
// "linear", "inQuad", "outQuad", "inOutQuad", "outCubic", "inOutSine", "outBack".
std::optional<Ease> parseEase(std::string_view name);

// Which clock drives an animation: scaled time stops at time scale 0, unscaled time does not.
enum class TimeMode { Scaled, Unscaled };

}  // namespace engine
