/*
 * Stores a rectangle of booleans as one flat list, row after row. Get and Set both go through
 * IndexOf, which checks the bounds and gives the list position.
 */
#include "Source/Game/Logic/Grid/BoolArray2D.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace game {

// The list is sized from the clamped members, which are declared before it and so are set first: 2
// by -1 gives two rows, no columns and no cells.
BoolArray2D::BoolArray2D(int32_t rows, int32_t cols)
    : _rows(std::max(rows, 0)), _cols(std::max(cols, 0)), _cells(static_cast<size_t>(_rows) * _cols, false) {}

BoolArray2D::BoolArray2D(std::initializer_list<std::initializer_list<bool>> rows)
    : _rows(static_cast<int32_t>(rows.size())),
      _cols(rows.size() ? static_cast<int32_t>(rows.begin()->size()) : 0) {
    _cells.reserve(static_cast<size_t>(_rows) * _cols);
    for (const auto& row : rows) {
        if (static_cast<int32_t>(row.size()) != _cols) {
            throw std::invalid_argument("Every row of a shape must be as long as the first");
        }
        _cells.insert(_cells.end(), row.begin(), row.end());
    }
}

size_t BoolArray2D::IndexOf(int32_t row, int32_t col) const {
    // Without this check, column 3 of a row three wide would read the first element of the next
    // row.
    if (!Contains(row, col)) {
        throw std::out_of_range("[" + std::to_string(row) + ", " + std::to_string(col) + "] is outside a " +
                                std::to_string(_rows) + " x " + std::to_string(_cols) + " shape");
    }
    // In a shape of 2 x 3, element [1, 2] is at 2 + 1 * 3 = 5.
    return static_cast<size_t>(col) + static_cast<size_t>(row) * static_cast<size_t>(_cols);
}

bool BoolArray2D::Get(int32_t row, int32_t col) const {
    return _cells[IndexOf(row, col)];
}

void BoolArray2D::Set(int32_t row, int32_t col, bool value) {
    _cells[IndexOf(row, col)] = value;
}

int32_t BoolArray2D::CountSet() const {
    return static_cast<int32_t>(std::count(_cells.begin(), _cells.end(), true));
}

std::string BoolArray2D::ToString() const {
    std::string text;
    for (int32_t r = 0; r < _rows; ++r) {
        if (r > 0) {
            text += '/';
        }
        for (int32_t c = 0; c < _cols; ++c) {
            text += Get(r, c) ? '1' : '0';
        }
    }
    return text;
}

}  // namespace game
