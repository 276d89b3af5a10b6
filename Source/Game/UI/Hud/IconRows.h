#pragma once

#include <algorithm>
#include <string>

namespace game {

// The icon of the first row of that kind in an icon list of the settings; empty (no sprite) without one.
template <class Rows, class K>
std::string FirstIcon(const Rows& rows, K type) {
    auto it = std::find_if(rows.begin(), rows.end(), [type](const auto& row) { return row.Type == type; });
    return it == rows.end() ? std::string() : it->Icon;
}

}  // namespace game
