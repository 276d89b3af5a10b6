#pragma once

#include <vector>

namespace game {

// The first row, in list order, whose key member equals the key; nullptr when none. Readers of the settings'
// keyed lists find their row this way.
template <class Row, class Member, class Key>
const Row* FindFirstRow(const std::vector<Row>& rows, Member Row::*keyMember, const Key& key) {
    for (const Row& row : rows) {
        if (row.*keyMember == key) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace game
