#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "Source/Serialization/EnumNames.h"

namespace game {

// Balances are 32-bit. Changes are added in 64 bits and held at the 32-bit limits, so a balance never
// wraps round to the other end.
class WalletMath {
public:
    static constexpr int32_t Saturate(int64_t value) {
        return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
    }
    static constexpr int32_t Add(int32_t balance, int32_t modifier) {
        return Saturate(static_cast<int64_t>(balance) + modifier);
    }
    // The smallest 32-bit value has no opposite; it gives the largest.
    static constexpr int32_t Negate(int32_t value) { return Saturate(-static_cast<int64_t>(value)); }

    // The members of a value kind in the order of their unsigned bit patterns (so -1 comes last).
    template <NamedEnum E>
    static std::vector<E> MembersInUnsignedOrder() {
        using Unsigned = std::make_unsigned_t<std::underlying_type_t<E>>;
        std::vector<E> members;
        for (const auto& entry : EnumNames<E>::Entries) {
            members.push_back(entry.first);
        }
        std::sort(members.begin(), members.end(),
                  [](E a, E b) { return static_cast<Unsigned>(a) < static_cast<Unsigned>(b); });
        return members;
    }
};

}  // namespace game
