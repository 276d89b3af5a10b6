#pragma once

#include <cstdint>
#include <vector>

#include "Source/Game/Battle/StatValueData.h"

namespace game {

// A unit's battle power: one whole number for its stat list.
class BattlePowerUtils {
public:
    BattlePowerUtils() = delete;

    static constexpr int32_t BattlePowerMultiplier = 100;

    // (the sum of the stats, Health counted in hundreds) × BattlePowerMultiplier, summed in single precision
    // and rounded half to even. A power outside the 32-bit range is clamped to it; a sum that is not a number
    // (a NaN stat, or infinite stats of both signs) gives 0. Both are logged as table errors.
    static int32_t GetPowerFromStats(const std::vector<StatValueData>& stats);

    // A copy of the first list with each entry of the second added to the first entry of its stat, or
    // appended when the first list has none. Neither input changes.
    static std::vector<StatValueData> GetCombinedStats(const std::vector<StatValueData>& first,
                                                       const std::vector<StatValueData>& second);
};

}  // namespace game
