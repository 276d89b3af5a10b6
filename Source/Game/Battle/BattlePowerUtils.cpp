/*
 * Reduces a list of stats to one whole battle power number, and merges two stat lists by type. A
 * sum that fits no 32-bit integer still gives a result, with a warning in the log.
 */
#include "Source/Game/Battle/BattlePowerUtils.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Math/Mathf.h"

namespace game {

int32_t BattlePowerUtils::GetPowerFromStats(const std::vector<StatValueData>& stats) {
    float sum = 0;
    for (const StatValueData& stat : stats) {
        // Health weighs a hundredth of the other stats: 500 health and another stat of 20 give 5 +
        // 20 = 25 before the multiplier.
        sum += stat.StatType == StatType::Health ? stat.StatValue / 100 : stat.StatValue;
    }
    const float power = sum * static_cast<float>(BattlePowerMultiplier);
    // RoundToInt saturates at the 32-bit range and gives 0 for NaN.
    const int32_t rounded = engine::Mathf::RoundToInt(power);
    // 2^31: the first value past int32_t's top, exactly a float.
    constexpr float Range = 2147483648.0f;
    // NaN is tested first because it compares false with everything and would slip through the
    // range check. The lower bound itself is allowed, as -2^31 fits an int32_t.
    if (std::isnan(power)) {
        engine::Log::Warning(fmt::format("Battle power: a stat list of {} entries sums to no number (a stat that "
                                         "is not a number, or infinite stats of both signs); the power is 0",
                                         stats.size()));
    } else if (power >= Range || power < -Range) {
        engine::Log::Warning(fmt::format("Battle power: {} is outside the 32-bit range; the power is {}", power,
                                         rounded));
    }
    return rounded;
}

std::vector<StatValueData> BattlePowerUtils::GetCombinedStats(const std::vector<StatValueData>& first,
                                                              const std::vector<StatValueData>& second) {
    // The first list's order is kept, and types found only in the second follow at the end.
    // Neither input is changed.
    std::vector<StatValueData> result(first);
    for (const StatValueData& stat : second) {
        // The search covers entries added by this loop too, so a type repeated in the second list
        // is summed into one entry: 10 and 5 become 15. Repeats within the first list stay
        // separate, and the earliest takes the addition.
        auto same = std::find_if(result.begin(), result.end(),
                                 [&stat](const StatValueData& entry) { return entry.StatType == stat.StatType; });
        if (same != result.end()) {
            same->StatValue += stat.StatValue;
        } else {
            result.push_back(stat);
        }
    }
    return result;
}

}  // namespace game
