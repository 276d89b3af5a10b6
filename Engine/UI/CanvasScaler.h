#pragma once

#include "Engine/Core/Math/Vector2.h"
#include "Engine/Scene/Component.h"

namespace engine {

class Canvas;

// Sets the scale factor of the canvas on its object, so that a layout authored at one screen size fits
// others. Runs when it switches on and at every layout step.
//
// ScaleWithScreenSize with MatchWidthOrHeight: the factor is the screen-to-reference ratio of the width and
// of the height blended in log space by the match (0: the width alone, 1: the height alone, 0.5: their
// geometric mean), so  factor = (w / rw)^(1 - match) * (h / rh)^match.  Expand takes the smaller ratio
// (all of the reference layout stays visible), Shrink the larger. ConstantPixelSize uses ScaleFactor as it
// stands; ConstantPhysicalSize keeps sizes in physical units: the screen's dpi over DefaultSpriteDpi
// (FallbackScreenDpi when the device gives none).
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode UiScaleMode = ScaleMode::ConstantPixelSize;
    float ScaleFactor = 1;
    // The game is designed for a portrait screen of 1080 x 1920 reference pixels.
    Vector2 ReferenceResolution{1080, 1920};
    ScreenMatchMode MatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // Clamped to [0, 1] when used.
    float MatchWidthOrHeight = 0;
    float ReferencePixelsPerUnit = 100;
    float FallbackScreenDpi = 96;
    float DefaultSpriteDpi = 96;

    // The factor for a screen of that size (pixels).
    float ComputeScaleFactor(Vector2 screenSize) const;
    // Applies it to the canvas on this object.
    void Handle();

    void Fields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
