#pragma once
// layer: leaf

#include <string>

namespace game {

// How a rewarded video ended, as a controller reports it.
struct RewardedVideoResult {
    std::string Placement;
    bool Success = false;
    std::string Message;
};

}  // namespace game
