/*
 * Works out a scale factor from the chosen mode and the screen, then hands it to the canvas on the
 * same object. Handle does this only for a root canvas, and sets the factor before fitting because
 * the fit uses it. Switching the scaler off puts the factor back to 1.
 */
#include "Engine/UI/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Math/Mathf.h"
#include "Engine/Input/Screen.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UiSystem.h"

namespace engine {

ZK_REGISTER_COMPONENT(CanvasScaler);

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
    switch (UiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return ScaleFactor;
        case ScaleMode::ConstantPhysicalSize: {
            float dpi = Screen::Dpi() > 0 ? Screen::Dpi() : FallbackScreenDpi;
            // The fallback stands in when the screen reports no dpi. At 192 dpi with a default of
            // 96 the factor is 2.
            return DefaultSpriteDpi > 0 ? dpi / DefaultSpriteDpi : 1;
        }
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    if (ReferenceResolution.x <= 0 || ReferenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) {
        return 1;
    }
    double width = double(screenSize.x) / ReferenceResolution.x;
    double height = double(screenSize.y) / ReferenceResolution.y;
    switch (MatchMode) {
        case ScreenMatchMode::Expand:
            // For a 1600 by 900 screen and an 800 by 600 reference the ratios are 2 and 1.5.
            // Expand takes 1.5, so the canvas is never smaller than the reference; Shrink takes 2,
            // so it is never larger.
            return static_cast<float>(std::min(width, height));
        case ScreenMatchMode::Shrink:
            return static_cast<float>(std::max(width, height));
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    double match = Mathf::Clamp01(MatchWidthOrHeight);
    // Weighted geometric mean: match 0 gives the width ratio and 1 the height ratio. At 0.5,
    // ratios of 2 and 0.5 cancel out to 1.
    return static_cast<float>(std::pow(width, 1 - match) * std::pow(height, match));
}

void CanvasScaler::Handle() {
    if (Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) {
        canvas->SetScaleFactor(ComputeScaleFactor(Screen::Size()));
        canvas->ReferencePixelsPerUnit = ReferencePixelsPerUnit;
        canvas->FitToScreen();
    }
}

void CanvasScaler::OnEnable() {
    Handle();
    UiSystem::ScalerOn(*this);
}

void CanvasScaler::OnDisable() {
    UiSystem::ScalerOff(*this);
    if (Canvas* canvas = GetComponent<Canvas>()) {
        canvas->SetScaleFactor(1);
        // Needs no root check here, since FitToScreen makes its own.
        canvas->FitToScreen();
    }
}

void CanvasScaler::Fields(FieldVisitor& visitor) {
    visitor.Field("UiScaleMode", UiScaleMode);
    visitor.Field("ScaleFactor", ScaleFactor);
    visitor.Field("ReferenceResolution", ReferenceResolution);
    visitor.Field("ScreenMatchMode", MatchMode);
    visitor.Field("MatchWidthOrHeight", MatchWidthOrHeight);
    visitor.Field("ReferencePixelsPerUnit", ReferencePixelsPerUnit);
    visitor.Field("FallbackScreenDpi", FallbackScreenDpi);
    visitor.Field("DefaultSpriteDpi", DefaultSpriteDpi);
}

}  // namespace engine
