#include "Engine/Input/UiRaycaster.h"

#include <algorithm>

#include "Engine/Input/IUiHitFilter.h"
#include "Engine/Input/UiRaycastTarget.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"

namespace engine {

namespace {

bool IsHit(const SceneObject& object, Vector2 point) {
    auto* rect = dynamic_cast<const RectTransform*>(&object.GetTransform());
    if (!rect) {
        return false;
    }
    bool target = false;
    for (UiRaycastTarget* t : object.GetComponents<UiRaycastTarget>()) {
        if (t->IsEnabled() && t->RaycastTarget) {
            target = true;
            break;
        }
    }
    if (!target || !UiRaycaster::ScreenRect(*rect).Contains(point)) {
        return false;
    }
    for (IUiHitFilter* filter : object.GetComponents<IUiHitFilter>()) {
        if (!filter->IsRaycastLocationValid(point)) {
            return false;
        }
    }
    return true;
}

}  // namespace

Rect UiRaycaster::ScreenRect(const RectTransform& rect) {
    auto corners = rect.GetWorldCorners();
    Vector2 min = corners[0].XY();
    Vector2 max = min;
    for (const auto& c : corners) {
        min = Vector2::Min(min, c.XY());
        max = Vector2::Max(max, c.XY());
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

std::vector<UiRaycastResult> UiRaycaster::RaycastAll(Vector2 screenPosition) {
    std::vector<UiRaycastResult> hits;
    int drawIndex = 0;
    for (Scene* scene : SceneManager::GetLoadedScenes()) {
        for (SceneObject* root : scene->GetRootObjects()) {
            root->VisitTree(false, [&](const SceneObject& object) {
                if (IsHit(object, screenPosition)) {
                    hits.push_back({const_cast<SceneObject*>(&object), drawIndex});
                }
                ++drawIndex;
                return true;
            });
        }
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

SceneObject* UiRaycaster::Topmost(Vector2 screenPosition) {
    auto hits = RaycastAll(screenPosition);
    return hits.empty() ? nullptr : hits.front().Target;
}

}  // namespace engine
