#include "Engine/Input/Screen.h"

#include <algorithm>

#include "Engine/Core/StaticReset.h"

namespace engine {

namespace {

int g_width = Screen::DefaultWidth;
int g_height = Screen::DefaultHeight;

[[maybe_unused]] const bool Registered = StaticReset::Register("Screen", [] { Screen::Reset(); });

}  // namespace

int Screen::Width() {
    return g_width;
}

int Screen::Height() {
    return g_height;
}

Vector2 Screen::Size() {
    return {static_cast<float>(g_width), static_cast<float>(g_height)};
}

void Screen::SetSize(int width, int height) {
    g_width = std::max(width, 1);
    g_height = std::max(height, 1);
}

void Screen::Reset() {
    g_width = DefaultWidth;
    g_height = DefaultHeight;
}

}  // namespace engine
