/*
 * Works out where a scroll view must stand for a point of a widget to meet the matching point of a
 * mask. GetRectNormalizedPosition gets both points from GetWidgetWorldPoint, brings them into the
 * scroll view's local space and turns their distance into a share of the hidden content. The
 * result is only returned; applying it is up to the caller.
 */
#include "Source/Utils/ScrollRectUtils.h"

#include <algorithm>

namespace game {

float ScrollRectUtils::GetCenteringValue(ScrollRectCentering centering) {
    switch (centering) {
        case ScrollRectCentering::Top:
            return 1.f;
        case ScrollRectCentering::Center:
            return 0.5f;
        case ScrollRectCentering::Bottom:
            return 0.f;
    }
    return 0.f;
}

engine::Vector3 ScrollRectUtils::GetWidgetWorldPoint(const engine::RectTransform& target,
                                                     ScrollRectCentering centering, engine::Vector3 offset) {
    // One factor serves both axes, so Top also means the far end in x. With a pivot of 0.5 and a
    // height of 100, Top lies (1 - 0.5) * 100 = 50 above the local position. The offset is added
    // in the parent's space, before the parent's transform.
    const float c = GetCenteringValue(centering);
    const engine::Vector3 local = target.LocalPosition();
    const engine::Vector2 size = target.Size();
    const engine::Vector2 pivot = target.Pivot();
    const engine::Vector3 inParent{local.x + (c - pivot.x) * size.x + offset.x,
                                   local.y + (c - pivot.y) * size.y + offset.y, local.z + offset.z};
    // Without a parent, the local position already is the world position.
    if (const engine::Transform* parent = target.GetParent()) {
        return parent->TransformPoint(inParent);
    }
    return inParent;
}

engine::Vector2 ScrollRectUtils::GetRectNormalizedPosition(const engine::RectTransform& target,
                                                           engine::ScrollRect& scrollRect,
                                                           const engine::RectTransform& maskRect,
                                                           ScrollRectCentering centering, engine::Vector3 shift) {
    engine::Vector2 position = scrollRect.NormalizedPosition();
    engine::Rect content = scrollRect.ContentBounds();
    engine::Rect view = scrollRect.ViewBounds();
    const engine::Transform& space = scrollRect.GetTransform();
    engine::Vector3 targetPoint = space.InverseTransformPoint(GetWidgetWorldPoint(target, centering, shift));
    engine::Vector3 maskPoint = space.InverseTransformPoint(GetWidgetWorldPoint(maskRect, centering, {}));
    bool scrolls[2] = {scrollRect.Horizontal, scrollRect.Vertical};
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = content.Size()[axis] - view.Size()[axis];
        // Content that fits has nowhere to scroll: its position stays.
        if (!scrolls[axis] || hidden <= 0) {
            continue;
        }
        // With content 1000 high and a view of 200, 800 is hidden. A target 80 above the mask's
        // point gives d = -80, so the position rises by 0.1. The check above keeps the divisor
        // positive.
        float d = (axis == 0 ? maskPoint.x - targetPoint.x : maskPoint.y - targetPoint.y);
        position[axis] -= d / hidden;
    }
    // Clamps both axes, including one the loop skipped.
    if (scrollRect.Movement != engine::ScrollRect::MovementType::Unrestricted) {
        position = {std::clamp(position.x, 0.0f, 1.0f), std::clamp(position.y, 0.0f, 1.0f)};
    }
    return position;
}

engine::Vector3 ScrollRectUtils::GetWorldPointInWidget(const engine::RectTransform& target,
                                                       engine::Vector3 worldPoint) {
    return target.InverseTransformPoint(worldPoint);
}

}  // namespace game
