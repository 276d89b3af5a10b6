#pragma once

#include <cstdint>

#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/RectTransform.h"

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
    // A world point in the target's local space.
    static engine::Vector3 GetWorldPointInWidget(const engine::RectTransform& target,
                                                 engine::Vector3 worldPoint);
};

}  // namespace game
