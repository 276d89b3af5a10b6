#pragma once

#include <cstdint>

namespace game {

// How a service class is registered. A service declares it as
//   static constexpr ServiceInfoAttribute ServiceInfo{.Priority = 1000};
// A class without one is enabled with priority 0.
struct ServiceInfoAttribute {
    bool Enabled = true;
    // Higher starts earlier.
    int32_t Priority = 0;
};

}  // namespace game
