#pragma once

#include "Engine/Core/Math/Rect.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/RectTransform.h"

namespace game {

// Visibility tests of interface rectangles. A rectangle's world rectangle runs from its bottom-left world
// corner to its top-right one.
class RendererExtensions {
public:
    RendererExtensions() = delete;

    // All four world corners project onto the screen.
    static bool IsFullyVisibleFromCamera(const engine::RectTransform& rect, const engine::Camera& camera);
    // At least one corner does.
    static bool IsVisibleFrom(const engine::RectTransform& rect, const engine::Camera& camera);
    // The rectangle lies inside the viewport, edges included.
    static bool IsFullyVisibleFromViewport(const engine::RectTransform& rect,
                                           const engine::RectTransform& viewport);
    // Its top is not above the other's top and its bottom not below the other's bottom.
    static bool IsFullyVisibleInHeight(const engine::RectTransform& rect, const engine::RectTransform& other);
    // The same for left and right.
    static bool IsFullyVisibleInWeight(const engine::RectTransform& rect, const engine::RectTransform& other);
    // The two share some area; touching edges do not count.
    static bool IsFullyOverlap(const engine::RectTransform& rect, const engine::RectTransform& other);

private:
    static int CountCornersVisibleFromCamera(const engine::RectTransform& rect, const engine::Camera& camera);
    static bool IsRectFullyVisibleInHeight(const engine::Rect& rect, const engine::Rect& other);
    static bool IsRectFullyVisibleInWeight(const engine::Rect& rect, const engine::Rect& other);
    static engine::Rect GetWorldRect(const engine::RectTransform& rect);
};

}  // namespace game
