/*
 * Holds the screen's size, density, safe area and full-screen flag as plain values that are set
 * from outside and read back by the getters. Nothing here calls the platform: the setters just
 * store, after limiting values where needed. The state has no lock.
 */
#include "Engine/Input/Screen.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Engine/Core/StaticReset.h"

namespace engine {

namespace {

struct ScreenState {
    int Width = Screen::DefaultWidth;
    int Height = Screen::DefaultHeight;
    float Dpi = Screen::DefaultDpi;
    // Empty until an area is set; SafeArea then answers with the whole screen.
    std::optional<Rect> SafeArea;
    bool FullScreen = true;
};

ScreenState g_screen;

[[maybe_unused]] const bool Registered = StaticReset::Register("Screen", [] { Screen::Reset(); });

}  // namespace

int Screen::Width() {
    return g_screen.Width;
}

int Screen::Height() {
    return g_screen.Height;
}

Vector2 Screen::Size() {
    return {static_cast<float>(g_screen.Width), static_cast<float>(g_screen.Height)};
}

void Screen::SetSize(int width, int height) {
    // At least one pixel each way, so code that divides by the size never meets zero: SetSize(0,
    // -5) stores 1 by 1.
    g_screen.Width = std::max(width, 1);
    g_screen.Height = std::max(height, 1);
}

float Screen::Dpi() {
    return g_screen.Dpi;
}

void Screen::SetDpi(float dpi) {
    // NaN, infinite and negative values all become 0.
    g_screen.Dpi = std::isfinite(dpi) && dpi > 0 ? dpi : 0;
}

Rect Screen::SafeArea() {
    if (g_screen.SafeArea) {
        return *g_screen.SafeArea;
    }
    // Built from the current size at each call, so it follows SetSize; an area set explicitly
    // stays as given when the size changes.
    return Rect{0, 0, static_cast<float>(g_screen.Width), static_cast<float>(g_screen.Height)};
}

void Screen::SetSafeArea(Rect area) {
    g_screen.SafeArea = area;
}

void Screen::ClearSafeArea() {
    g_screen.SafeArea.reset();
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // Goes through SetSize to get the same lower limit.
    SetSize(width, height);
    g_screen.FullScreen = fullScreen;
}

bool Screen::FullScreen() {
    return g_screen.FullScreen;
}

void Screen::Reset() {
    g_screen = ScreenState{};
}

}  // namespace engine
