/*
 * Splits text at slashes into a BoolArray2D, one row per piece, as wide as the first.
 */
#pragma once

#include <string>
#include <vector>

#include "Source/Game/Logic/Grid/BoolArray2D.h"

namespace zktest {

// A shape written row by row from row 0, 1 for a set element: "11/10".
inline game::BoolArray2D ShapeFromText(const std::string& text) {
    // The initial empty row keeps front() valid; empty text gives size 1 by 0.
    std::vector<std::string> rows{""};
    for (char c : text) {
        if (c == '/') {
            rows.emplace_back();
        } else {
            rows.back() += c;
        }
    }
    game::BoolArray2D shape(static_cast<int32_t>(rows.size()), static_cast<int32_t>(rows.front().size()));
    for (size_t r = 0; r < rows.size(); ++r) {
        // In "11/101" the third character of row 1 is dropped.
        for (size_t c = 0; c < rows[r].size() && c < rows.front().size(); ++c) {
            shape.Set(static_cast<int32_t>(r), static_cast<int32_t>(c), rows[r][c] == '1');
        }
    }
    return shape;
}

}  // namespace zktest
