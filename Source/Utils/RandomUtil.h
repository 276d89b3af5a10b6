#pragma once

#include <functional>
#include <ranges>
#include <span>
#include <vector>

namespace game {

// Weighted random choice over engine::Random.
class RandomUtil {
public:
    using ZeroingCondition = std::function<bool(int)>;

    // The index of one entry, drawn with a chance in proportion to its weight. An entry whose index meets
    // the condition, or whose weight is zero, negative or not a number, is never picked. -1 only when no
    // entry can be picked at all.
    static int RollChances(const ZeroingCondition& chanceZeroingCondition, std::span<const float> chances);
    static int RollChances(std::span<const float> chances);

    // Any other sequence of floats.
    template <std::ranges::input_range R>
    requires(!std::is_convertible_v<R, std::span<const float>>) static int RollChances(R&& chances) {
        std::vector<float> copy;
        for (auto&& chance : chances) {
            copy.push_back(static_cast<float>(chance));
        }
        return RollChances(std::span<const float>(copy));
    }

    // The entry a draw from 0 to the total weight (both included) falls on. The first entry holds the draws
    // from 0 to its running total, both included; each later entry those from the running total before it
    // (included) to its own (excluded). A zero chance holds none, and the very total falls on the last
    // pickable entry. -1 when nothing is pickable.
    static int IndexForDraw(const ZeroingCondition& chanceZeroingCondition, std::span<const float> chances,
                            float draw);
    // The sum of the pickable weights.
    static float TotalChance(const ZeroingCondition& chanceZeroingCondition, std::span<const float> chances);
};

}  // namespace game
