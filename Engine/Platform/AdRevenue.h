#pragma once

#include <string>

namespace engine {

// What the SDK reports about the revenue of one shown ad.
struct AdRevenue {
    std::string AdUnitId;
    std::string NetworkName;
    std::string Placement;
    // In US dollars.
    double Revenue = 0;
};

}  // namespace engine
