#pragma once

#include "Engine/Core/Math/Rect.h"
#include "Engine/Core/Math/Vector2.h"

namespace engine {

// The screen: its size in pixels, its pixel density and its safe area. The backend sets them; headless runs
// keep a phone's portrait size unless told otherwise, and tests set what they need.
class Screen {
public:
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;
    // Dots per inch of a typical phone of that size.
    static constexpr float DefaultDpi = 440;

    static int Width();
    static int Height();
    static Vector2 Size();
    // Sizes below one pixel are raised to one, so that no caller divides by zero.
    static void SetSize(int width, int height);

    // Dots per inch; 0 when the device does not say.
    static float Dpi();
    static void SetDpi(float dpi);

    // The part of the screen that notches and rounded corners leave free, in pixels from the lower left
    // corner. The whole screen unless a safe area was set.
    static Rect SafeArea();
    static void SetSafeArea(Rect area);
    // Back to the whole screen, following its size.
    static void ClearSafeArea();

    // The resolution asked for by the game at run time (the backend honours it; headless, it becomes the
    // size).
    static void SetResolution(int width, int height, bool fullScreen);
    static bool FullScreen();

    static void Reset();
};

}  // namespace engine
