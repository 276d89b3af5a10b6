/*
 * Picks one size for an element out of the competing values of its components. The public getters
 * choose which value to read for the axis, and Decide settles priority and ties in a single pass.
 */
#include "Engine/UI/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "Engine/Core/InterfaceCast.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/ILayoutElement.h"

namespace engine {

namespace {

template <class F>
float Decide(const RectTransform& rect, float fallback, F&& value) {
    int priority = INT_MIN;
    float best = fallback;
    ForEachImplementing<ILayoutElement>(rect.GetSceneObject(), [&](Component& c, ILayoutElement& element) {
        if (!c.IsActiveAndEnabled()) {
            return;
        }
        float v = value(element);
        // Skipped before its priority is looked at, so a size that is not given can't block a
        // lower priority. Given 100 and 80 at priority 1 and 300 at priority 0, the result is 100;
        // if both at priority 1 were -1, it would be 300.
        if (v < 0) {
            return;
        }
        int p = element.LayoutPriority();
        if (p > priority) {
            priority = p;
            best = v;
        } else if (p == priority) {
            best = std::max(best, v);
        }
    });
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Decide(rect, 0, [](ILayoutElement& e) { return e.MinWidth(); })
                     : Decide(rect, 0, [](ILayoutElement& e) { return e.MinHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float preferred = axis == 0 ? Decide(rect, 0, [](ILayoutElement& e) { return e.PreferredWidth(); })
                                : Decide(rect, 0, [](ILayoutElement& e) { return e.PreferredHeight(); });
    // With a preferred size of 50 and a min of 80 the result is 80.
    return std::max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Decide(rect, 0, [](ILayoutElement& e) { return e.FlexibleWidth(); })
                     : Decide(rect, 0, [](ILayoutElement& e) { return e.FlexibleHeight(); });
}

}  // namespace engine
