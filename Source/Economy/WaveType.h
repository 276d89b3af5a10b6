#pragma once
// layer: leaf

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "Source/Serialization/EnumNames.h"

namespace game {

// The kinds of wave; a boss wave is announced before it starts.
enum class WaveType : int32_t {
    Default = 1,
    Hard = 2,
    Boss = 3,
};

template <>
struct EnumNames<WaveType> {
    static constexpr std::array<std::pair<WaveType, std::string_view>, 3> Entries{{
        {WaveType::Default, "Default"},
        {WaveType::Hard, "Hard"},
        {WaveType::Boss, "Boss"},
    }};
};

}  // namespace game
