#pragma once

#include <cstdint>

namespace game {

// The currencies of the wallet. Saved as integers; never renumber.
enum class CurrencyType : int32_t {
    Soft = 0,
    Hard = 1,
};

}  // namespace game
