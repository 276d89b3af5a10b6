/*
 * Evaluates a colour at a time by finding the two neighbouring keys and blending between them.
 */
#include "Source/Game/UI/Effects/ColorGradient.h"

#include <algorithm>

#include "Engine/Scene/FieldVisitor.h"

namespace game {

void GradientKey::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("Time", Time);
    visitor.Field("Color", Color);
}

engine::Color ColorGradient::Evaluate(float t) const {
    if (Keys.empty()) {
        return engine::Color::White();
    }
    // Sorts a copy, so Keys may be listed in any order and stays as written. The sort is stable:
    // of two keys at 0.5, the first listed colours t = 0.5 and the second starts the next blend.
    std::vector<GradientKey> keys = Keys;
    std::stable_sort(keys.begin(), keys.end(), [](const GradientKey& a, const GradientKey& b) { return a.Time < b.Time; });
    if (t <= keys.front().Time) {
        return keys.front().Color;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].Time) {
            float span = keys[i].Time - keys[i - 1].Time;
            // Keys at 0.2 and 0.6 with t = 0.3 give s = 0.1 / 0.4 = 0.25.
            float s = span > 0 ? (t - keys[i - 1].Time) / span : 1;
            return engine::Color::LerpUnclamped(keys[i - 1].Color, keys[i].Color, s);
        }
    }
    return keys.back().Color;
}

void ColorGradient::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("Keys", Keys);
}

}  // namespace game
