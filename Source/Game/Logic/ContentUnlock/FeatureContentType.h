#pragma once

#include <cstdint>

namespace game {

// The features that unlock with progress.
enum class FeatureContentType : int32_t {
    None = 0,
    DestroyButton = 1,
};

}  // namespace game
