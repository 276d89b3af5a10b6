#pragma once
// layer: leaf

#include <cstdint>
#include <vector>

#include "Source/Game/Logic/Grid/BoolArray2D.h"

namespace game {

// A footprint of Rows x Cols booleans (rows along the grid's z, columns along x), kept flat and row-major:
// the element at row r, column c is Cells[c + r * Cols].
class ShapeData {
public:
    int32_t Rows = 0;
    int32_t Cols = 0;
    std::vector<bool> Cells;

    ShapeData() = default;
    ShapeData(int32_t rows, int32_t cols) { Resize(rows, cols); }
    explicit ShapeData(const BoolArray2D& shape) { SetShape(shape); }

    // All false. A list of the right length is kept; a negative count counts as 0.
    void Resize(int32_t newRows, int32_t newCols);
    void SetShape(const BoolArray2D& shape);
    BoolArray2D To2DArray() const;

    // [y, x]: row y, column x. Throws std::out_of_range past the end of Cells.
    std::vector<bool>::reference operator()(int32_t y, int32_t x);
    bool operator()(int32_t y, int32_t x) const;

    // A quarter turn; Rows and Cols swap.
    void RotateClockwise();
    void RotateCounterClockwise();

private:
    size_t IndexOf(int32_t y, int32_t x) const;
    void ClearOrReplace(size_t length);
};

}  // namespace game
