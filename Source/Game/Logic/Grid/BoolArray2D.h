#pragma once
// layer: leaf

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace game {

// A rectangle of booleans indexed [row, column]: the two-dimensional form in which shapes (footprints on the
// grid) are handed around. Rows run along the grid's z direction, columns along x.
class BoolArray2D {
public:
    BoolArray2D() = default;
    // All false; a negative count counts as 0.
    BoolArray2D(int32_t rows, int32_t cols);
    // Row 0 first. Throws std::invalid_argument when the rows differ in length.
    BoolArray2D(std::initializer_list<std::initializer_list<bool>> rows);

    int32_t Rows() const { return _rows; }
    int32_t Cols() const { return _cols; }
    bool Contains(int32_t row, int32_t col) const {
        return row >= 0 && row < _rows && col >= 0 && col < _cols;
    }
    // Throws std::out_of_range outside the rectangle.
    bool Get(int32_t row, int32_t col) const;
    void Set(int32_t row, int32_t col, bool value);
    // False outside the rectangle.
    bool IsSet(int32_t row, int32_t col) const { return Contains(row, col) && Get(row, col); }
    int32_t CountSet() const;

    // Row by row from row 0, 1 for a set element: "11/10".
    std::string ToString() const;

    bool operator==(const BoolArray2D&) const = default;

private:
    size_t IndexOf(int32_t row, int32_t col) const;

    int32_t _rows = 0;
    int32_t _cols = 0;
    std::vector<bool> _cells;
};

}  // namespace game
