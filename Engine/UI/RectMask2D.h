#pragma once

#include "Engine/Core/Math/Rect.h"
#include "Engine/Input/IUiHitGate.h"
#include "Engine/Scene/Component.h"

namespace engine {

// Clips the elements below it to its own rectangle: points outside it hit nothing below it, and graphics
// lying wholly outside it are culled (a scroll view's viewport).
class RectMask2D : public Component, public IUiHitGate {
public:
    // Its rectangle's bounds in world space (screen pixels on a screen-space canvas).
    Rect WorldClipRect() const;

    bool LetsHitThrough(Vector2 screenPosition, const Camera* eventCamera) const override;
};

}  // namespace engine
