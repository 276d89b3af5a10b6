/*
 * Integer 2D vector for grid cells, with conversions to and from Vector2 and a hash so that cells
 * can key unordered containers. Arithmetic stays in int and must fit its range, while Magnitude
 * and Distance give float lengths. Going from Vector2 to cells means picking floor, round or ceil
 * explicitly; the way back is ToVector2. The hash works together with the equality that comes with
 * the defaulted ordering.
 */
#pragma once

#include <cmath>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>

#include "Engine/Core/Math/Mathf.h"
#include "Engine/Core/Math/Vector2.h"

namespace engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Right() { return {1, 0}; }

    float Magnitude() const { return static_cast<float>(std::sqrt(double(x) * x + double(y) * y)); }
    // Exact, but the sum has to fit in an int: (32767, 32767) gives 2147352578, while 32768 in
    // both would be one past the limit. Magnitude converts to double first and has no such bound.
    constexpr int SqrMagnitude() const { return x * x + y * y; }
    // The subtraction happens in int, so the difference of each component must fit before the
    // length is taken.
    static float Distance(Vector2Int a, Vector2Int b) { return (a - b).Magnitude(); }

    // Float holds integers exactly up to 16777216 in size; larger coordinates may be rounded.
    constexpr Vector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    // Halves round to even.
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }

    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }

    int& operator[](int i) {
        if (i == 0)
            return x;
        if (i == 1)
            return y;
        throw std::out_of_range("Vector2Int index out of range");
    }
    // Reads through the writable overload to share its range check, and returns a copy.
    int operator[](int i) const { return const_cast<Vector2Int&>(*this)[i]; }

    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int operator*(int f) const { return {x * f, y * f}; }
    // Component-wise.
    constexpr Vector2Int operator*(Vector2Int o) const { return {x * o.x, y * o.y}; }
    constexpr Vector2Int& operator+=(Vector2Int o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2Int& operator-=(Vector2Int o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2Int& operator*=(int f) {
        x *= f;
        y *= f;
        return *this;
    }
    // Ordered by x, then y, so cells can key ordered containers too.
    constexpr auto operator<=>(const Vector2Int&) const = default;
};

constexpr Vector2Int operator*(int f, Vector2Int v) {
    return {v.x * f, v.y * f};
}

}  // namespace engine

// Specialised at global scope because std::hash cannot be specialised from inside namespace
// engine. Unordered containers use it with operator==, so equal cells must hash equally.
template <>
struct std::hash<engine::Vector2Int> {
    size_t operator()(const engine::Vector2Int& v) const noexcept {
        // Packs x into the high half and y into the low half. Going through uint32_t first stops a
        // negative y from sign-extending over x: (1, -1) packs to 0x00000001FFFFFFFF. Distinct
        // cells get distinct keys.
        uint64_t k = (uint64_t(uint32_t(v.x)) << 32) | uint32_t(v.y);
        // splitmix64 finaliser: neighbouring cells spread across buckets.
        k ^= k >> 30;
        // Odd multipliers and xor-shifts are reversible in 64 bits, so mixing adds no collisions
        // of its own.
        k *= 0xbf58476d1ce4e5b9ULL;
        k ^= k >> 27;
        k *= 0x94d049bb133111ebULL;
        k ^= k >> 31;
        // Where size_t is 32 bits this keeps the low half, so distinct cells may then share a
        // hash.
        return static_cast<size_t>(k);
    }
};
