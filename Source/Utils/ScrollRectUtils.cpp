#include "Source/Utils/ScrollRectUtils.h"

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
    const float c = GetCenteringValue(centering);
    const engine::Vector3 local = target.LocalPosition();
    const engine::Vector2 size = target.Size();
    const engine::Vector2 pivot = target.Pivot();
    const engine::Vector3 inParent{local.x + (c - pivot.x) * size.x + offset.x,
                                   local.y + (c - pivot.y) * size.y + offset.y, local.z + offset.z};
    if (const engine::Transform* parent = target.GetParent()) {
        return parent->TransformPoint(inParent);
    }
    return inParent;
}

engine::Vector3 ScrollRectUtils::GetWorldPointInWidget(const engine::RectTransform& target,
                                                       engine::Vector3 worldPoint) {
    return target.InverseTransformPoint(worldPoint);
}

}  // namespace game
