#include "Source/Utils/RandomUtil.h"

#include <cmath>

#include "Engine/Core/Random.h"

namespace game {

namespace {

// Each entry's weight, 0 for an entry that cannot be picked. The condition is asked once per entry.
std::vector<float> Weights(const RandomUtil::ZeroingCondition& condition, std::span<const float> chances) {
    std::vector<float> weights(chances.size(), 0.f);
    for (size_t i = 0; i < chances.size(); ++i) {
        const float chance = chances[i];
        if (!(chance > 0) || std::isinf(chance)) {
            continue;
        }
        if (condition && condition(static_cast<int>(i))) {
            continue;
        }
        weights[i] = chance;
    }
    return weights;
}

float Sum(const std::vector<float>& weights) {
    float total = 0;
    for (float w : weights) {
        total += w;
    }
    return total;
}

int IndexOf(const std::vector<float>& weights, float draw) {
    float running = 0;
    int lastPickable = -1;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0) {
            continue;
        }
        running += weights[i];
        lastPickable = static_cast<int>(i);
        // The first entry takes its whole range, both ends; every later one starts at the total before it
        // and stops short of its own, so a draw on a running total goes to the next entry.
        if (i == 0 ? draw <= running : draw < running) {
            return lastPickable;
        }
    }
    // A draw of the very total (or past it by rounding) belongs to the last pickable entry.
    return lastPickable;
}

}  // namespace

float RandomUtil::TotalChance(const ZeroingCondition& chanceZeroingCondition,
                              std::span<const float> chances) {
    return Sum(Weights(chanceZeroingCondition, chances));
}

int RandomUtil::IndexForDraw(const ZeroingCondition& chanceZeroingCondition, std::span<const float> chances,
                             float draw) {
    return IndexOf(Weights(chanceZeroingCondition, chances), draw);
}

int RandomUtil::RollChances(const ZeroingCondition& chanceZeroingCondition, std::span<const float> chances) {
    const std::vector<float> weights = Weights(chanceZeroingCondition, chances);
    const float total = Sum(weights);
    if (!(total > 0)) {
        return -1;
    }
    return IndexOf(weights, engine::Random::Range(0.f, total));
}

int RandomUtil::RollChances(std::span<const float> chances) {
    return RollChances(ZeroingCondition{}, chances);
}

}  // namespace game
