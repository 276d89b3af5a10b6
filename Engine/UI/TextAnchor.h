#pragma once

namespace engine {

// Where content sits in the space it has: rows upper, middle, lower; columns left, centre, right.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// 0 for left (upper), 0.5 for centre (middle), 1 for right (lower).
inline float ColumnOf(TextAnchor a) {
    return (static_cast<int>(a) % 3) * 0.5f;
}
inline float RowOf(TextAnchor a) {
    return (static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace engine
