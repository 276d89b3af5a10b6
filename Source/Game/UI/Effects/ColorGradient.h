#pragma once

#include <vector>

#include "Engine/Core/Math/Color.h"

namespace engine {
class FieldVisitor;
}

namespace game {

// One colour of a gradient at a time in [0, 1].
struct GradientKey {
    float Time = 0;
    engine::Color Color = engine::Color::White();

    void Fields(engine::FieldVisitor& visitor);
};

// Colours over [0, 1], blended linearly between keys and held before the first and after the last.
struct ColorGradient {
    std::vector<GradientKey> Keys;

    // White when there are no keys.
    engine::Color Evaluate(float t) const;

    void Fields(engine::FieldVisitor& visitor);
};

}  // namespace game
