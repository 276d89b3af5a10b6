/*
 * Lets the base scroll view move its content first, then limits how far the result may lie outside
 * the view.
 */
#include "Source/Game/UI/Pointer/LimitedElasticScrollRect.h"

#include <algorithm>

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/RectTransform.h"

namespace game {

ZK_REGISTER_COMPONENT(LimitedElasticScrollRect);

void LimitedElasticScrollRect::LateUpdate() {
    engine::ScrollRect::LateUpdate();
    engine::RectTransform* content = Content.Get();
    engine::RectTransform* view = ViewRect();
    if (Movement != MovementType::Elastic || !content || !view) {
        return;
    }
    engine::Vector2 position = content->AnchoredPosition();
    bool scrolls[2] = {Horizontal, Vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls[axis]) {
            continue;
        }
        // A view of 300 with content of 1000 and an overscroll of 100 allows -800 to 100. Content
        // that fits gives min(100, 0) = 0 and so -100 to 100. maxOverscroll must not be negative,
        // since std::clamp needs low to be no greater than the upper bound.
        float low = std::min(view->Size()[axis] - content->Size()[axis], 0.0f) - maxOverscroll;
        position[axis] = std::clamp(position[axis], low, maxOverscroll);
    }
    if (!(position == content->AnchoredPosition())) {
        content->SetAnchoredPosition(position);
    }
}

void LimitedElasticScrollRect::Fields(engine::FieldVisitor& visitor) {
    engine::ScrollRect::Fields(visitor);
    visitor.Field("maxOverscroll", maxOverscroll);
}

}  // namespace game
