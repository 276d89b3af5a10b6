#pragma once

#include <cstdint>

#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/ScrollRect.h"

namespace game {

// Points of widgets for scrolling them into view.
class ScrollRectUtils {
public:
    enum class ScrollRectCentering : int32_t {
        Top = 0,
        Center = 1,
        Bottom = 2,
    };

    // Top 1, Center 0.5, Bottom 0; 0 for any other value.
    static float GetCenteringValue(ScrollRectCentering centering);
    // The target's point at the centering factor on both axes (shifted by the offset), in world space.
    static engine::Vector3 GetWidgetWorldPoint(const engine::RectTransform& target,
                                               ScrollRectCentering centering, engine::Vector3 offset);
    // The normalised position of the scroll view that brings the target's point (at the centring factor,
    // shifted) onto the mask's. An axis that does not scroll, or whose content does not overflow the view,
    // keeps its value; the result is clamped to 0..1 unless the movement is unrestricted.
    static engine::Vector2 GetRectNormalizedPosition(const engine::RectTransform& target, engine::ScrollRect& scrollRect,
                                                     const engine::RectTransform& maskRect,
                                                     ScrollRectCentering centering, engine::Vector3 shift);
    // A world point in the target's local space.
    static engine::Vector3 GetWorldPointInWidget(const engine::RectTransform& target,
                                                 engine::Vector3 worldPoint);
};

}  // namespace game
