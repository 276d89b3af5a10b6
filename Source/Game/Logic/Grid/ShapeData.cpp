/*
 * Keeps a boolean footprint in one flat list, converts it to and from a 2D array and rotates it.
 * Resize and SetShape set the counts and then size the list to match, and the element access that
 * the other methods use relies on that match.
 */
#include "Source/Game/Logic/Grid/ShapeData.h"

#include <algorithm>
#include <stdexcept>

namespace game {

void ShapeData::ClearOrReplace(size_t length) {
    if (Cells.size() == length) {
        std::fill(Cells.begin(), Cells.end(), false);
    } else {
        Cells.assign(length, false);
    }
}

void ShapeData::Resize(int32_t newRows, int32_t newCols) {
    // Clamped before the product, since a negative count cast to size_t would become huge.
    Rows = std::max(newRows, 0);
    Cols = std::max(newCols, 0);
    ClearOrReplace(static_cast<size_t>(Rows) * static_cast<size_t>(Cols));
}

void ShapeData::SetShape(const BoolArray2D& shape) {
    Rows = shape.Rows();
    Cols = shape.Cols();
    ClearOrReplace(static_cast<size_t>(Rows) * static_cast<size_t>(Cols));
    for (int32_t r = 0; r < Rows; ++r) {
        for (int32_t c = 0; c < Cols; ++c) {
            Cells[IndexOf(r, c)] = shape.Get(r, c);
        }
    }
}

BoolArray2D ShapeData::To2DArray() const {
    BoolArray2D array(Rows, Cols);
    for (int32_t r = 0; r < Rows; ++r) {
        for (int32_t c = 0; c < Cols; ++c) {
            array.Set(r, c, (*this)(r, c));
        }
    }
    return array;
}

size_t ShapeData::IndexOf(int32_t y, int32_t x) const {
    // Widened to 64 bits so that the product can't overflow int32_t. The check is on the flat
    // index, so callers keep x below Cols: in a 2 x 3 shape, (0, 3) gives 3, which is row 1,
    // column 0.
    const int64_t index = static_cast<int64_t>(x) + static_cast<int64_t>(y) * Cols;
    if (index < 0 || static_cast<uint64_t>(index) >= Cells.size()) {
        throw std::out_of_range("A shape element outside its cells");
    }
    return static_cast<size_t>(index);
}

std::vector<bool>::reference ShapeData::operator()(int32_t y, int32_t x) {
    return Cells[IndexOf(y, x)];
}

bool ShapeData::operator()(int32_t y, int32_t x) const {
    return Cells[IndexOf(y, x)];
}

void ShapeData::RotateClockwise() {
    // Built aside, because turning in place would overwrite elements not yet read. The new rows
    // are Rows long: in a 2 x 3 shape, (0, 0) lands at 0 * 2 + 1 = 1.
    std::vector<bool> turned(Cells.size(), false);
    for (int32_t r = 0; r < Rows; ++r) {
        for (int32_t c = 0; c < Cols; ++c) {
            // Row r, column c goes to row c, column Rows - 1 - r.
            turned.at(static_cast<size_t>(c) * Rows + (Rows - 1 - r)) = (*this)(r, c);
        }
    }
    Cells = std::move(turned);
    // The swap comes last because the loops and IndexOf still read by the old counts.
    std::swap(Rows, Cols);
}

void ShapeData::RotateCounterClockwise() {
    // Here (0, 0) of a 2 x 3 shape goes to row 2, column 0, which is index 2 * 2 + 0 = 4.
    std::vector<bool> turned(Cells.size(), false);
    for (int32_t r = 0; r < Rows; ++r) {
        for (int32_t c = 0; c < Cols; ++c) {
            // Row r, column c goes to row Cols - 1 - c, column r.
            turned.at(static_cast<size_t>(Cols - 1 - c) * Rows + r) = (*this)(r, c);
        }
    }
    Cells = std::move(turned);
    std::swap(Rows, Cols);
}

}  // namespace game
