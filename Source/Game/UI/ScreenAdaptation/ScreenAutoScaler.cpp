/*
 * Chooses whether the canvas scales by width or by height, by comparing the screen's proportions
 * with a reference resolution one frame after Start. Screen size and DPI limit are static state
 * shared by all instances, and Reset puts them back through the StaticReset registration.
 */
#include "Source/Game/UI/ScreenAdaptation/ScreenAutoScaler.h"

#include "Engine/Core/StaticReset.h"
#include "Engine/Input/Screen.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"

namespace game {

ZK_REGISTER_COMPONENT(ScreenAutoScaler);

namespace {

// The variable exists only so that its initializer registers the reset at program start.
[[maybe_unused]] const bool Registered =
    engine::StaticReset::Register("ScreenAutoScaler", [] { ScreenAutoScaler::Reset(); });

}  // namespace

float ScreenAutoScaler::Width() {
    // Read once and kept: a later resolution change, even one made by RefreshDPI, is not seen
    // until Reset.
    if (!_width) {
        _width = static_cast<float>(engine::Screen::Width());
    }
    return *_width;
}

float ScreenAutoScaler::Height() {
    if (!_height) {
        _height = static_cast<float>(engine::Screen::Height());
    }
    return *_height;
}

void ScreenAutoScaler::Start() {
    engine::CanvasScaler* scaler = canvasScaler.Get();
    if (!enable || !scaler) {
        return;
    }
    scaler->UiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    StartRoutine(UpdateNextFrame());
}

engine::Routine ScreenAutoScaler::UpdateNextFrame() {
    co_await engine::NextFrame{};
    UpdateResolution();
}

void ScreenAutoScaler::UpdateResolution() {
    engine::CanvasScaler* scaler = canvasScaler.Get();
    if (!scaler || defaultResolution.y == 0) {
        return;
    }
    float reference = static_cast<float>(defaultResolution.x) / static_cast<float>(defaultResolution.y);
    // With a 1080 x 1920 reference (0.5625), a 1080 x 2400 screen (0.45) gives 0 and a 1536 x 2048
    // one (0.75) gives 1; equal proportions also give 1.
    scaler->MatchWidthOrHeight = reference > Width() / Height() ? 0.0f : 1.0f;
}

void ScreenAutoScaler::RefreshDPI() {
    float density = engine::Screen::Dpi();
    if (density > static_cast<float>(dpi)) {
        // At a limit of 350, a 700 DPI screen of 1440 x 2960 has f = 2 and drops to 720 x 1480;
        // fractions are cut off.
        float f = density / static_cast<float>(dpi);
        _screenSize = {static_cast<int32_t>(Width() / f), static_cast<int32_t>(Height() / f)};
        engine::Screen::SetResolution(_screenSize.x, _screenSize.y, true);
    } else {
        _screenSize = {static_cast<int32_t>(Width()), static_cast<int32_t>(Height())};
    }
}

bool ScreenAutoScaler::IsLongDevice() {
    // Strictly taller than 16:9: 1080 x 2400 counts, 1080 x 1920 does not.
    return 1920.0f / 1080.0f < Height() / Width();
}

void ScreenAutoScaler::Reset() {
    _width.reset();
    _height.reset();
    _screenSize = {};
    dpi = 350;
}

void ScreenAutoScaler::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("canvasScaler", canvasScaler);
    visitor.Field("defaultResolution", defaultResolution);
    visitor.Field("enable", enable);
}

}  // namespace game
