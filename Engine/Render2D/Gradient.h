#pragma once

#include <vector>

#include "Engine/Core/Math/Color.h"

namespace engine {

class FieldVisitor;

// A colour over [0, 1]: colour keys give red, green and blue, alpha keys give alpha, each at a time in
// [0, 1]. Between two keys the value is blended (or, stepped, is the next key's); before the first
// key and after the last it holds. With no colour keys the colour is white, with no alpha keys alpha is 1.
struct Gradient {
    enum class Mode { Smooth = 0, Stepped = 1 };

    struct ColorStop {
        engine::Color Color = engine::Color::White();  // its alpha is not used
        float Time = 0;
        void Fields(FieldVisitor& visitor);
    };
    struct AlphaStop {
        float Alpha = 1;
        float Time = 0;
        void Fields(FieldVisitor& visitor);
    };

    std::vector<ColorStop> ColorStops;
    std::vector<AlphaStop> AlphaStops;
    Mode Blending = Mode::Smooth;

    // A gradient from one colour to another, alpha included.
    static Gradient FromTo(Color from, Color to);

    // The colour at t, clamped into [0, 1]. Keys need not be sorted.
    Color Evaluate(float t) const;

    void Fields(FieldVisitor& visitor);
};

}  // namespace engine
