/*
 * Header-only 2D float vector maths: lengths, angles, interpolation, clamping and arithmetic.
 * Vectors are small values passed and returned by copy, so the static helpers give back new ones,
 * while Normalize, the compound assignments and the writable index change an object in place.
 * Magnitude and Angle add up in double and narrow to float at the end; SqrMagnitude and Dot stay
 * in float. The near-zero cases are settled inside Normalized, MoveTowards and Angle, so their
 * callers need no length check first.
 */
#pragma once

#include <cmath>
#include <stdexcept>

#include "Engine/Core/Math/Mathf.h"

namespace engine {

// An aggregate without constructors: braces such as {x, y} fill it in order, and omitted
// components are 0.
struct Vector2 {
    float x = 0;
    float y = 0;

    // Below this length a vector normalises to zero.
    static constexpr float NormalizeEpsilon = 1e-5f;

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Down() { return {0, -1}; }
    static constexpr Vector2 Left() { return {-1, 0}; }
    static constexpr Vector2 Right() { return {1, 0}; }

    // Widening before the multiplication keeps the squares of large floats finite. SqrMagnitude
    // works in float and reaches infinity once a component is around 2e19.
    float Magnitude() const { return static_cast<float>(std::sqrt(double(x) * x + double(y) * y)); }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // Unit vector in the same direction; zero for (near) zero vectors.
    Vector2 Normalized() const {
        float m = Magnitude();
        // (3, 4) has length 5 and becomes (0.6, 0.8). A NaN length fails the comparison as well
        // and gives zero.
        return m > NormalizeEpsilon ? Vector2{x / m, y / m} : Zero();
    }
    void Normalize() { *this = Normalized(); }

    float& operator[](int i) {
        if (i == 0)
            return x;
        if (i == 1)
            return y;
        throw std::out_of_range("Vector2 index out of range");
    }
    // Borrows the bounds check of the writable overload. The cast is sound because that overload
    // does not write, and returning by value keeps a const vector unchanged.
    float operator[](int i) const { return const_cast<Vector2&>(*this)[i]; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.Magnitude(); }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Moves current towards target by at most maxDistanceDelta; never overshoots.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        Vector2 d{target.x - current.x, target.y - current.y};
        float dist = d.Magnitude();
        // The separate zero test matters for a negative maxDistanceDelta: coincident points would
        // pass the first test and then divide 0 by 0.
        if (dist <= maxDistanceDelta || dist == 0)
            return target;
        // From (0, 0) towards (3, 4) with a limit of 2.5, dist is 5 and the result is (1.5, 2). A
        // negative limit moves away from target.
        return {current.x + d.x / dist * maxDistanceDelta, current.y + d.y / dist * maxDistanceDelta};
    }
    // Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
    static float Angle(Vector2 from, Vector2 to) {
        // Product of both lengths with a single square root; neither input has to be normalised.
        double denom = std::sqrt((double(from.x) * from.x + double(from.y) * from.y) *
                                 (double(to.x) * to.x + double(to.y) * to.y));
        if (denom < 1e-15)
            return 0;
        double c = (double(from.x) * to.x + double(from.y) * to.y) / denom;
        // Rounding can push the cosine of parallel vectors slightly past 1 or -1, where acos
        // returns NaN.
        c = c < -1 ? -1 : (c > 1 ? 1 : c);
        return static_cast<float>(std::acos(c) * (180.0 / 3.14159265358979323846));
    }
    // Signed angle in degrees, positive counter-clockwise (x towards y).
    static float SignedAngle(Vector2 from, Vector2 to) {
        float cross = from.x * to.y - from.y * to.x;
        // From (1, 0) to (0, 1) the cross product is 1, giving 90; swapped, it is -1, giving -90.
        // Exactly opposite vectors have a cross product of 0 and give +180.
        return cross < 0 ? -Angle(from, to) : Angle(from, to);
    }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        float sq = v.SqrMagnitude();
        // Comparing squares skips the root for vectors already short enough. It also drops the
        // sign of maxLength, which must therefore not be negative.
        if (sq <= maxLength * maxLength)
            return v;
        float m = std::sqrt(sq);
        return {v.x / m * maxLength, v.y / m * maxLength};
    }
    // A quarter turn counter-clockwise: (1, 0) becomes (0, 1). The length is kept.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // Expects a unit normal, since nothing here divides by its length. Direction (1, -1) off
    // normal (0, 1) has dot -1, so f is 2 and the result is (1, 1).
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
        float f = -2 * Dot(normal, direction);
        return {f * normal.x + direction.x, f * normal.y + direction.y};
    }
    // True when a and b are at most eps apart.
    static bool Approximately(Vector2 a, Vector2 b, float eps = 1e-5f) {
        float dx = a.x - b.x, dy = a.y - b.y;
        return dx * dx + dy * dy <= eps * eps;
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float f) const { return {x * f, y * f}; }
    constexpr Vector2 operator/(float f) const { return {x / f, y / f}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float f) {
        x *= f;
        y *= f;
        return *this;
    }
    constexpr Vector2& operator/=(float f) {
        x /= f;
        y /= f;
        return *this;
    }
    // Exact comparison; use Approximately for tolerance.
    constexpr bool operator==(const Vector2&) const = default;
};

constexpr Vector2 operator*(float f, Vector2 v) {
    return {v.x * f, v.y * f};
}

}  // namespace engine
