#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The shape of a tween's progress. Values are stored as integers in templates, so new kinds go at the end.
// Curve means "use the tween's sampled curve"; evaluated without one it is linear.
enum class Ease { Linear, InQuad, OutQuad, OutCubic, OutQuint, OutBack, OutBounce, InOutSine, Curve, InBack };

// Eased progress for t in [0, 1] (t is clamped). Every kind gives 0 at 0 and 1 at 1; the Back kinds overshoot
// in between.
float EvaluateEase(Ease ease, float t);

// "Linear", "InQuad", ... and back; nullopt for an unknown name.
std::string_view EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
