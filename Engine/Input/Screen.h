#pragma once

#include "Engine/Core/Math/Vector2.h"

namespace engine {

// The size of the screen in pixels. The backend sets it; headless runs keep a phone's portrait size unless
// told otherwise.
class Screen {
public:
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;

    static int Width();
    static int Height();
    static Vector2 Size();
    // Sizes below one pixel are raised to one, so that no caller divides by zero.
    static void SetSize(int width, int height);
    static void Reset();
};

}  // namespace engine
