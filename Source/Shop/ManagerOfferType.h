#pragma once

#include <cstdint>

namespace game {

// The purchasable managers. Saved as integers in the progress and installation records.
enum class ManagerOfferType : int32_t {
    AdsOff = 1,
};

}  // namespace game
