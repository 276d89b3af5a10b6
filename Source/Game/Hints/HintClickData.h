#pragma once

#include <cstdint>

#include "Engine/Scene/Ref.h"

namespace game {

class HintClickElement;

// What is registered for a hint id: the element to point at (none in an unregistration), whether the marker
// is shown upside down, and the element's unique index.
struct HintClickData {
    engine::Ref<HintClickElement> Element;
    bool FlipVertically = false;
    int32_t Index = 0;
};

}  // namespace game
