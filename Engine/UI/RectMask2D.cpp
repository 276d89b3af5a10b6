/*
 * Answers both questions, bounds and hits, from the component's own RectTransform, read anew on
 * each call.
 */
#include "Engine/UI/RectMask2D.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/RectTransformUtility.h"

namespace engine {

ZK_REGISTER_COMPONENT(RectMask2D);

Rect RectMask2D::WorldClipRect() const {
    auto* rect = dynamic_cast<const RectTransform*>(&GetTransform());
    return rect ? RectTransformUtility::ScreenRect(*rect, nullptr) : Rect{};
}

bool RectMask2D::LetsHitThrough(Vector2 screenPosition, const Camera* eventCamera) const {
    auto* rect = dynamic_cast<const RectTransform*>(&GetTransform());
    // A mask that is off, or has no rectangle, clips nothing, so it must let the hit through and
    // not block it.
    if (!IsActiveAndEnabled() || !rect) {
        return true;
    }
    return RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPosition, eventCamera);
}

}  // namespace engine
