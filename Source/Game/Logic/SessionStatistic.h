#pragma once
// layer: leaf

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Source/Serialization/OrderedDictionary.h"

namespace game {

// What the game keeps about the current run only; never saved.
struct SessionStatistic {
    std::vector<std::string> ShopPurchasedItems;
    // The application version that last wrote the progress record, as loaded, before this run stamped its
    // own; the progress validation compares it with earlier versions.
    std::optional<std::string> LastAppVersion;
    bool IsNewUser = false;
    // Delayed bundle openings: store id to Unix seconds.
    OrderedDictionary<std::string, int64_t> BundleDelayArray;
};

}  // namespace game
