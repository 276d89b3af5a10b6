#pragma once

#include <vector>

#include "Engine/Core/Math/Rect.h"
#include "Engine/Core/Math/Vector2.h"

namespace engine {

class Camera;
class SceneObject;
class RectTransform;

struct UiRaycastResult {
    SceneObject* Target = nullptr;
    // Position in draw order; the larger is drawn later, so on top.
    int DrawIndex = 0;
    // The camera through which the element was seen; nullptr on a screen-space canvas.
    const Camera* EventCamera = nullptr;
};

// Which interface elements lie under a screen point.
//
// An element is an active object with a RectTransform that carries an IUiHitTarget taking hits (a graphic
// with its raycast flag, a UiRaycastTarget). It is hit when the point lies on its rectangle (min edges in,
// max edges out) as seen through its canvas (screen pixels for a screen-space canvas and for elements under
// no canvas; the canvas's event camera for a world-space one), no IUiHitFilter on it refuses the point, and
// no IUiHitGate on it or above it (up to its canvas) stops the point. Elements under a canvas that is off are
// neither drawn nor hit.
//
// Draw order: world-space canvases first (they lie in the world, under the screen), in hierarchy order;
// then screen-space canvases by sorting order, lowest first, ties in hierarchy order. Elements under no
// canvas are drawn as screen space of sorting order 0. Inside a canvas, elements are drawn in hierarchy
// order: scene by scene in load order (the scene of the objects kept across loads first), each tree depth
// first, a parent before its children, siblings by sibling index. What is drawn later lies on top.
class UiRaycaster {
public:
    // Every element hit, topmost first.
    static std::vector<UiRaycastResult> RaycastAll(Vector2 screenPosition);
    // The topmost element hit, or nullptr.
    static SceneObject* Topmost(Vector2 screenPosition);
    // The screen bounds of an element on a screen-space canvas.
    static Rect ScreenRect(const RectTransform& rect);
};

}  // namespace engine
