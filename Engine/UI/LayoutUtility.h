#pragma once

namespace engine {

class RectTransform;

// The layout sizes of an element, from the ILayoutElement components on its object (enabled ones only).
// For each size, the components of the highest priority that give a value of zero or more decide, by the
// largest of their values; without any, min and preferred are 0 and flexible is 0. The preferred size is
// never below the min size.
class LayoutUtility {
public:
    LayoutUtility() = delete;

    // axis 0 horizontal, 1 vertical.
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);

    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }
};

}  // namespace engine
