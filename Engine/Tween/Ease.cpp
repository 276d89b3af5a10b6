/*
 * Turns linear progress into eased progress with one closed formula per kind, and translates kinds
 * to and from their names through a single table that both directions scan.
 */
#include "Engine/Tween/Ease.h"

#include <array>
#include <cmath>
#include <utility>

#include "Engine/Core/Math/Mathf.h"

namespace engine {

namespace {

// Overshoot of the Back eases (about 10 %).
constexpr float BackOvershoot = 1.70158f;

// Four parabolas that meet at height 1. This works because n equals d squared, so the two cannot
// be changed separately. For t = 0.5 the second arc applies: t becomes about -0.0455 and the
// result is 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Looked up by scanning, so the order is free. A new kind needs a row and a larger array size;
// without a row EaseName calls it "Linear".
constexpr std::array<std::pair<Ease, std::string_view>, 10> Names{{
    {Ease::Linear, "Linear"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::OutQuint, "OutQuint"},
    {Ease::OutBack, "OutBack"},
    {Ease::OutBounce, "OutBounce"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::Curve, "Curve"},
    {Ease::InBack, "InBack"},
}};

}  // namespace

float EvaluateEase(Ease ease, float t) {
    // The end points are exact for every kind, so a finished tween lands on its end value.
    if (!(t > 0)) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    switch (ease) {
        case Ease::Linear:
        case Ease::Curve:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::OutCubic: {
            float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::OutQuint: {
            float u = 1 - t;
            return 1 - u * u * u * u * u;
        }
        case Ease::OutBack: {
            // u is negative, so the cube pulls down while the square pushes up: t = 0.5 gives
            // about 1.088. Callers must accept results above 1 here, and below 0 for InBack, its
            // mirror image (about -0.088 at 0.5).
            float u = t - 1;
            return 1 + (BackOvershoot + 1) * u * u * u + BackOvershoot * u * u;
        }
        case Ease::InBack:
            return (BackOvershoot + 1) * t * t * t - BackOvershoot * t * t;
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutSine:
            // The cosine falls from 1 to -1, which is turned into a rise from 0 to 1; t = 0.25
            // gives about 0.146.
            return -(std::cos(Mathf::Pi * t) - 1) / 2;
    }
    return t;
}

std::string_view EaseName(Ease ease) {
    for (const auto& [kind, name] : Names) {
        if (kind == ease) {
            return name;
        }
    }
    return "Linear";
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (const auto& [kind, text] : Names) {
        if (text == name) {
            return kind;
        }
    }
    return std::nullopt;
}

}  // namespace engine
