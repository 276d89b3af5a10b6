#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Math/Rect.h"
#include "Engine/Core/Math/Vector2.h"

namespace engine {

class SceneObject;
class RectTransform;

struct UiRaycastResult {
    SceneObject* Target = nullptr;
    // Position in draw order; the larger is drawn later, so on top.
    int DrawIndex = 0;
};

// Which interface elements lie under a screen point.
//
// Interface elements are laid out in screen pixels: the world corners of an element's RectTransform are its
// corners on the screen (origin bottom left, x and y only). An element is hit when its object is active, it
// carries an enabled UiRaycastTarget with RaycastTarget set, the point lies in the bounds of its corners
// (min edges in, max edges out), and no IUiHitFilter component on it refuses the point.
//
// Elements are drawn in hierarchy order: scene by scene in load order (the scene of the objects kept across
// loads first), each tree depth first, a parent before its children, siblings by sibling index. What is drawn
// later lies on top.
class UiRaycaster {
public:
    // Every element hit, topmost first.
    static std::vector<UiRaycastResult> RaycastAll(Vector2 screenPosition);
    // The topmost element hit, or nullptr.
    static SceneObject* Topmost(Vector2 screenPosition);
    // The screen bounds of an element.
    static Rect ScreenRect(const RectTransform& rect);
};

}  // namespace engine
