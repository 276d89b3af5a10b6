/*
 * Fits a view into an interface layout after reparenting, flattening its anchored depth and
 * resetting its scale.
 */
#include "Source/Core/Pools/AbstractBaseViewUI.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"

namespace game {

engine::RectTransform* AbstractBaseViewUI::GetRectTransform() const {
    return dynamic_cast<engine::RectTransform*>(&GetTransform());
}

void AbstractBaseViewUI::SetParent(engine::Transform* parent) {
    AbstractBaseView::SetParent(parent);
    if (engine::RectTransform* rect = GetRectTransform()) {
        engine::Vector3 anchored = rect->AnchoredPosition3D();
        // Only z changes: an anchored position of (30, -12, 5) becomes (30, -12, 0).
        rect->SetAnchoredPosition3D({anchored.x, anchored.y, 0});
    } else {
        engine::Log::Error(fmt::format("The interface view '{}' has no RectTransform on its object",
                                       GetSceneObject().Name()),
                           this);
    }
    // Runs on both branches, so a view that logged the error still gets unit scale.
    GetTransform().SetLocalScale({1, 1, 1});
}

}  // namespace game
