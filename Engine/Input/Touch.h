#pragma once

#include "Engine/Core/Math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen, in screen pixels (origin bottom left).
struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position;
    // Movement since the previous frame.
    Vector2 DeltaPosition;
};

}  // namespace engine
