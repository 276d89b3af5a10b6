#pragma once
// layer: leaf

#include <cstdint>

#include "Engine/Core/Math/Vector2.h"
#include "Engine/Core/Math/Vector2Int.h"

namespace game {

// A grid cell as the saved records hold it: {"x":..,"y":..}.
struct Vector2IntData {
    int32_t x = 0;
    int32_t y = 0;

    Vector2IntData() = default;
    explicit Vector2IntData(engine::Vector2Int cell) : x(cell.x), y(cell.y) {}
    Vector2IntData(int32_t x, int32_t y) : x(x), y(y) {}

    engine::Vector2 ToVector2Int() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    bool operator==(const Vector2IntData&) const = default;

    template <class Io>
    void Members(Io& io) {
        io("x", x);
        io("y", y);
    }
};

}  // namespace game
