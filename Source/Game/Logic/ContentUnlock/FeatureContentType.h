/*
 * Defines the features that can be unlocked and pairs each value with its text name.
 */
#pragma once
// layer: leaf

#include <array>
#include <string_view>
#include <utility>

#include "Source/Serialization/EnumNames.h"

#include <cstdint>

namespace game {

// The features that unlock with progress.
enum class FeatureContentType : int32_t {
    None = 0,
    DestroyButton = 1,
};

template <>
struct EnumNames<FeatureContentType> {
    // A new feature needs an entry here and a larger array size.
    static constexpr std::array<std::pair<FeatureContentType, std::string_view>, 2> Entries{{
        {FeatureContentType::None, "None"},
        {FeatureContentType::DestroyButton, "DestroyButton"},
    }};
};

}  // namespace game
