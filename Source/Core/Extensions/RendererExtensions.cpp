/*
 * Tests whether interface rectangles can be seen, in two ways. Camera tests project the four world
 * corners to screen pixels and count those that land on the screen, so they depend on the current
 * screen size. Rectangle tests reduce both sides to world rectangles and compare their edges,
 * without a camera. Height and width are compared by separate helpers, and the viewport test
 * requires both.
 */
#include "Source/Core/Extensions/RendererExtensions.h"

#include "Engine/Input/Screen.h"

namespace game {

bool RendererExtensions::IsFullyVisibleFromCamera(const engine::RectTransform& rect,
                                                  const engine::Camera& camera) {
    return CountCornersVisibleFromCamera(rect, camera) == 4;
}

bool RendererExtensions::IsVisibleFrom(const engine::RectTransform& rect, const engine::Camera& camera) {
    return CountCornersVisibleFromCamera(rect, camera) > 0;
}

bool RendererExtensions::IsFullyVisibleFromViewport(const engine::RectTransform& rect,
                                                    const engine::RectTransform& viewport) {
    const engine::Rect r = GetWorldRect(rect);
    const engine::Rect v = GetWorldRect(viewport);
    return IsRectFullyVisibleInHeight(r, v) && IsRectFullyVisibleInWeight(r, v);
}

bool RendererExtensions::IsFullyVisibleInHeight(const engine::RectTransform& rect,
                                                const engine::RectTransform& other) {
    return IsRectFullyVisibleInHeight(GetWorldRect(rect), GetWorldRect(other));
}

bool RendererExtensions::IsFullyVisibleInWeight(const engine::RectTransform& rect,
                                                const engine::RectTransform& other) {
    return IsRectFullyVisibleInWeight(GetWorldRect(rect), GetWorldRect(other));
}

bool RendererExtensions::IsFullyOverlap(const engine::RectTransform& rect,
                                        const engine::RectTransform& other) {
    return GetWorldRect(rect).Overlaps(GetWorldRect(other));
}

int RendererExtensions::CountCornersVisibleFromCamera(const engine::RectTransform& rect,
                                                      const engine::Camera& camera) {
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    int visible = 0;
    for (const engine::Vector3& corner : rect.GetWorldCorners()) {
        engine::Vector3 p = camera.WorldToScreenPoint(corner);
        // The ranges are half open, so with a width of 1920 a corner at x 0 can count and one at x
        // 1920 does not.
        if (p.x >= 0 && p.x < width && p.y >= 0 && p.y < height) {
            ++visible;
        }
    }
    return visible;
}

bool RendererExtensions::IsRectFullyVisibleInHeight(const engine::Rect& rect, const engine::Rect& other) {
    // Equal edges pass: 10 to 20 lies within 10 to 30, while 5 to 20 fails on the lower edge.
    return rect.YMax() <= other.YMax() && rect.YMin() >= other.YMin();
}

bool RendererExtensions::IsRectFullyVisibleInWeight(const engine::Rect& rect, const engine::Rect& other) {
    return rect.XMax() <= other.XMax() && rect.XMin() >= other.XMin();
}

engine::Rect RendererExtensions::GetWorldRect(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    // Bottom left, top left, top right, bottom right.
    const engine::Vector2 position = corners[0].XY();
    // Two opposite corners define the result: (10, 5) and (40, 25) give position (10, 5) and size
    // (30, 20). Their z is dropped.
    return engine::Rect::FromPositionSize(position, corners[2].XY() - position);
}

}  // namespace game
