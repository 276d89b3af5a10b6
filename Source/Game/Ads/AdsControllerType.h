#pragma once
// layer: leaf

#include <cstdint>

namespace game {

// Which advertising controller is in charge.
enum class AdsControllerType : int32_t {
    Ads = 0,
    AdsOff = 1,
    Tickets = 2,
};

}  // namespace game
