/*
 * Integer 3D vector for grid cells, the counterpart of Vector2Int with the axes of Vector3.
 * Component arithmetic stays in int and must fit its range; lengths come back as float. Conversion
 * from Vector3 goes through an explicit floor, round or ceil, and ToVector3 leads back. Defaulted
 * ordering serves sorted containers, and the hash at the end, paired with the equality that
 * ordering brings, serves unordered ones.
 */
#pragma once

#include <cmath>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>

#include "Engine/Core/Math/Mathf.h"
#include "Engine/Core/Math/Vector3.h"

namespace engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    static constexpr Vector3Int Zero() { return {0, 0, 0}; }
    static constexpr Vector3Int One() { return {1, 1, 1}; }
    static constexpr Vector3Int Up() { return {0, 1, 0}; }
    static constexpr Vector3Int Down() { return {0, -1, 0}; }
    static constexpr Vector3Int Left() { return {-1, 0, 0}; }
    static constexpr Vector3Int Right() { return {1, 0, 0}; }
    static constexpr Vector3Int Forward() { return {0, 0, 1}; }
    static constexpr Vector3Int Back() { return {0, 0, -1}; }

    float Magnitude() const {
        // Each component becomes double before it is multiplied, so the squares cannot overflow
        // int.
        return static_cast<float>(std::sqrt(double(x) * x + double(y) * y + double(z) * z));
    }
    // The whole sum must fit in an int. With three equal components the largest that fits is
    // 26754, giving 2147329548; 26755 goes past the limit.
    constexpr int SqrMagnitude() const { return x * x + y * y + z * z; }
    // Subtracts in int before measuring, so far-apart cells need component differences that fit.
    static float Distance(Vector3Int a, Vector3Int b) { return (a - b).Magnitude(); }

    constexpr Vector3 ToVector3() const {
        // Coordinates beyond 16777216 in size may be rounded, since float has 24 bits of
        // precision.
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    static Vector3Int FloorToInt(Vector3 v) {
        // Rounding is left to Mathf per component, so cells agree with scalar code that makes the
        // same call.
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    // Halves round to even.
    static Vector3Int RoundToInt(Vector3 v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }
    static Vector3Int CeilToInt(Vector3 v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }

    static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }

    int& operator[](int i) {
        if (i == 0)
            return x;
        if (i == 1)
            return y;
        if (i == 2)
            return z;
        throw std::out_of_range("Vector3Int index out of range");
    }
    // Reads through the writable overload, so an index outside 0 to 2 throws here too.
    int operator[](int i) const { return const_cast<Vector3Int&>(*this)[i]; }

    constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3Int operator-() const { return {-x, -y, -z}; }
    constexpr Vector3Int operator*(int f) const { return {x * f, y * f, z * f}; }
    // Component-wise.
    constexpr Vector3Int operator*(Vector3Int o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr Vector3Int& operator+=(Vector3Int o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3Int& operator-=(Vector3Int o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3Int& operator*=(int f) {
        x *= f;
        y *= f;
        z *= f;
        return *this;
    }
    // Ordered by x, then y, then z.
    constexpr auto operator<=>(const Vector3Int&) const = default;
};

constexpr Vector3Int operator*(int f, Vector3Int v) {
    return {v.x * f, v.y * f, v.z * f};
}

}  // namespace engine

// Has to sit outside namespace engine to specialise a std template. Cells that compare equal must
// produce the same value.
template <>
struct std::hash<engine::Vector3Int> {
    size_t operator()(const engine::Vector3Int& v) const noexcept {
        // The uint32_t step gives negatives a fixed 32-bit pattern: -1 enters as 4294967295, not
        // as a sign-extended 64-bit value.
        uint64_t k = uint32_t(v.x);
        // Three 32-bit components do not fit in 64 bits, so they are folded in one at a time
        // instead of packed. Multiplying before each addition makes position count, so (1, 0, 0),
        // (0, 1, 0) and (0, 0, 1) get different keys. Unsigned wrap-around is well defined.
        // Distinct cells can still collide, and the container's equality test tells them apart.
        k = k * 0x9e3779b97f4a7c15ULL + uint32_t(v.y);
        k = k * 0x9e3779b97f4a7c15ULL + uint32_t(v.z);
        // Same mixing steps as the Vector2Int hash. They spread nearby keys over the whole word
        // and are reversible, so collisions come from the folding above or the narrowing below.
        k ^= k >> 30;
        k *= 0xbf58476d1ce4e5b9ULL;
        k ^= k >> 27;
        k *= 0x94d049bb133111ebULL;
        k ^= k >> 31;
        return static_cast<size_t>(k);
    }
};
