/*
 * Header-only 3D float vector maths used for positions, directions and axes, including by Ray and
 * Quaternion. Values are passed by copy, and the static helpers build on one another: SignedAngle
 * takes its size from Angle and its sign from Cross, and ProjectOnPlane subtracts what Project
 * returns. Magnitude and Angle compute in double, the remaining products in float. Normalized,
 * Angle and Project settle near-zero input themselves instead of dividing by it.
 */
#pragma once

#include <cmath>
#include <stdexcept>

#include "Engine/Core/Math/Mathf.h"
#include "Engine/Core/Math/Vector2.h"

namespace engine {

// Left-handed: x right, y up, z forward.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    // Below this length a vector normalises to zero.
    static constexpr float NormalizeEpsilon = 1e-5f;

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    // (v.x, v.y, 0). Deliberately not a constructor, so 2D values never widen by accident.
    static constexpr Vector3 FromXY(Vector2 v) { return {v.x, v.y, 0}; }
    constexpr Vector2 XY() const { return {x, y}; }
    // Drops the height, so the result's y holds this vector's z.
    constexpr Vector2 XZ() const { return {x, z}; }

    float Magnitude() const {
        // The squares are formed in double, where those of the largest floats still fit;
        // SqrMagnitude forms them in float and can reach infinity.
        return static_cast<float>(std::sqrt(double(x) * x + double(y) * y + double(z) * z));
    }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    // Unit vector in the same direction; zero for (near) zero vectors.
    Vector3 Normalized() const {
        float m = Magnitude();
        // Ray's constructor depends on this branch: a zero direction stays zero instead of turning
        // into NaN.
        return m > NormalizeEpsilon ? Vector3{x / m, y / m, z / m} : Zero();
    }
    void Normalize() { *this = Normalized(); }

    float& operator[](int i) {
        if (i == 0)
            return x;
        if (i == 1)
            return y;
        if (i == 2)
            return z;
        throw std::out_of_range("Vector3 index out of range");
    }
    // Shares the writable overload's range check. Nothing is written through the cast, and the
    // caller gets a copy.
    float operator[](int i) const { return const_cast<Vector3&>(*this)[i]; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Operand order matters: Cross(Right(), Up()) is (0, 0, 1), which is Forward(), and swapping
    // them gives Back(). Parallel inputs give zero, so normalising the result needs care.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // Extrapolates for t outside [0, 1]: between x = 2 and x = 10, t = 1.5 gives 14. At t = 1
    // rounding may leave the result slightly off b.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Moves current towards target by at most maxDistanceDelta; never overshoots.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        Vector3 d = target - current;
        float dist = d.Magnitude();
        // Returning target itself makes arrival exact, so callers may compare with ==. The zero
        // test covers a negative limit with coincident points, which would otherwise divide by 0.
        if (dist <= maxDistanceDelta || dist == 0)
            return target;
        // From the origin towards (0, 3, 4) with a limit of 2.5, dist is 5 and the result is (0,
        // 1.5, 2).
        return current + d / dist * maxDistanceDelta;
    }
    // Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
    static float Angle(Vector3 from, Vector3 to) {
        double ff = double(from.x) * from.x + double(from.y) * from.y + double(from.z) * from.z;
        double tt = double(to.x) * to.x + double(to.y) * to.y + double(to.z) * to.z;
        // Equals the product of the two lengths. Even the largest finite floats keep ff * tt
        // within double range.
        double denom = std::sqrt(ff * tt);
        // The limit applies to the product, so two very short vectors can give 0 although neither
        // is zero: lengths of 1e-8 each multiply to 1e-16.
        if (denom < 1e-15)
            return 0;
        double c = (double(from.x) * to.x + double(from.y) * to.y + double(from.z) * to.z) / denom;
        // Keeps acos inside its domain when rounding takes the cosine just past either end.
        c = c < -1 ? -1 : (c > 1 ? 1 : c);
        return static_cast<float>(std::acos(c) * (180.0 / 3.14159265358979323846));
    }
    // Angle from -> to in degrees, signed by the rotation's sense about axis.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        float a = Angle(from, to);
        // Just the sign of the dot product is used, so axis need not be unit length. Forward() to
        // Right() about Up() has cross product (0, 1, 0) and gives +90, the same sense as
        // Quaternion's Euler(0, 90, 0). An axis at right angles to the cross product gives a
        // positive angle.
        return Dot(axis, Cross(from, to)) < 0 ? -a : a;
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    // Projection of v onto the line of onNormal; zero when onNormal is (near) zero.
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sq = Dot(onNormal, onNormal);
        if (sq < 1e-15f)
            return Zero();
        // Dividing by the squared length lets onNormal have another length than 1: (3, 4, 0) onto
        // (2, 0, 0) gives 6 / 4 = 1.5, hence (3, 0, 0).
        return onNormal * (Dot(v, onNormal) / sq);
    }
    // The part of v left after Project: (3, 4, 0) with normal (2, 0, 0) leaves (0, 4, 0). A
    // near-zero normal projects to zero, so v comes back unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float sq = v.SqrMagnitude();
        // maxLength must not be negative, as squaring hides its sign. A zero vector returns here
        // for every real limit, so the division below does not see m = 0.
        if (sq <= maxLength * maxLength)
            return v;
        float m = std::sqrt(sq);
        return v / m * maxLength;
    }
    // Needs a unit normal. (1, -1, 0) off Up() has dot -1, so twice the normal is added and the
    // result is (1, 1, 0); a longer normal would overshoot.
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
        return direction + normal * (-2 * Dot(normal, direction));
    }
    // True when a and b are at most eps apart.
    static bool Approximately(Vector3 a, Vector3 b, float eps = 1e-5f) {
        return (a - b).SqrMagnitude() <= eps * eps;
    }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float f) const { return {x * f, y * f, z * f}; }
    constexpr Vector3 operator/(float f) const { return {x / f, y / f, z / f}; }
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float f) {
        x *= f;
        y *= f;
        z *= f;
        return *this;
    }
    constexpr Vector3& operator/=(float f) {
        x /= f;
        y /= f;
        z /= f;
        return *this;
    }
    // Exact comparison; use Approximately for tolerance.
    constexpr bool operator==(const Vector3&) const = default;
};

// Lets the scalar stand on the left, which a member operator cannot offer.
constexpr Vector3 operator*(float f, Vector3 v) {
    return {v.x * f, v.y * f, v.z * f};
}

}  // namespace engine
