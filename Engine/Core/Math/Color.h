/*
 * Defines a colour as four floats and as four bytes, with conversions both ways. Arithmetic and
 * blending work on the floats without clamping the channels, so intermediate results may leave [0,
 * 1]; the range is enforced when a colour is narrowed to bytes.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Engine/Core/Math/Mathf.h"

namespace engine {

// Color's conversion functions name this type before it is defined, and a function declaration
// accepts an incomplete type.
struct Color32;

// Linear RGBA, each channel nominally in [0, 1].
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    // Opaque by default, so a default-built Color equals Black() and not Clear().
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Yellow() { return {1, 1, 0, 1}; }
    static constexpr Color Cyan() { return {0, 1, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    // t outside [0, 1] extrapolates: channels 0 and 1 with t = 1.5 give 1.5. Alpha is blended like
    // the other channels.
    static Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // t clamped to [0, 1].
    static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Accepts "RRGGBB" or "RRGGBBAA", with or without a leading '#', either case.
    // Anything else gives nullopt.
    static std::optional<Color> FromHex(std::string_view hex);
    // "RRGGBB", uppercase, channels clamped and rounded to bytes.
    std::string ToHex() const;
    // "RRGGBBAA", uppercase.
    std::string ToHexRGBA() const;

    Color32 ToColor32() const;
    static Color FromColor32(Color32 c);

    // Indices 0 to 3 follow the order r, g, b, a. The reference lets callers write a channel; any
    // other index throws.
    float& operator[](int i) {
        switch (i) {
            case 0:
                return r;
            case 1:
                return g;
            case 2:
                return b;
            case 3:
                return a;
            default:
                throw std::out_of_range("Color index out of range");
        }
    }
    // Reuses the switch and range check above. The cast is only read through, and returning by
    // value keeps a const colour unwritable.
    float operator[](int i) const { return const_cast<Color&>(*this)[i]; }

    // Alpha takes part too: the sum of two opaque colours has alpha 2.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Component-wise tint.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha along with the rest, so White() * 0.5f is half transparent. Follow with
    // WithAlpha to keep the original opacity.
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr Color operator/(float f) const { return {r / f, g / f, b / f, a / f}; }
    // Exact comparison.
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color operator*(float f, Color c) {
    return c * f;
}

// RGBA in bytes.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    // Channels clamped to [0, 1] and rounded to the nearest byte.
    static Color32 FromColor(Color c);
    // 255 maps to exactly 1, and FromColor's rounding brings each byte value back unchanged.
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace engine
