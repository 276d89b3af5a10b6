/*
 * Measures and places the children of a row or column, with one pair of routines serving both
 * directions and both axes. The CalculateLayoutInput methods go through CalcAlongAxis, which
 * stores min, preferred and flexible totals for an axis. The SetLayout methods go through
 * SetChildrenAlongAxis, which reads those totals back, so an axis has to be measured before it is
 * placed. Both passes take child sizes from GetChildSizes, so that the totals and the placement
 * agree.
 */
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "Engine/Core/Math/Mathf.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/LayoutUtility.h"

namespace engine {

// Only the two concrete groups are registered here; the base that holds their shared code is not.
ZK_REGISTER_COMPONENT(HorizontalLayoutGroup);
ZK_REGISTER_COMPONENT(VerticalLayoutGroup);

namespace {

// Unlike std::clamp this is defined for crossed bounds: ClampTo(50, 60, 40) gives 60 and
// ClampTo(80, 60, 40) gives 40.
float ClampTo(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

}  // namespace

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    if (spacing != _spacing) {
        _spacing = spacing;
        SetDirty();
    }
}

// The flag setters in the header pass their own member as field, so a flag set to the value it
// already has causes no new layout.
void HorizontalOrVerticalLayoutGroup::Set(bool& field, bool value) {
    if (field != value) {
        field = value;
        SetDirty();
    }
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                     bool forceExpand, float& min, float& preferred,
                                                     float& flexible) const {
    if (!controlSize) {
        min = child.SizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Raises only values below 1: a child with flexible 0 gets 1, one with 3 keeps 3.
    if (forceExpand) {
        flexible = std::max(flexible, 1.0f);
    }
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0;
    // True when the axis runs across the children: axis 1 of a row or axis 0 of a column. Across,
    // the largest child decides the totals; along, the children add up.
    bool across = isVertical != (axis == 1);
    const auto& children = RectChildren();
    for (const RectTransform* child : children) {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (across) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds spacing after each child, so the last one is taken off. With padding 10,
    // spacing 5 and min sizes 20 and 30, the total is 10 + 25 + 35 - 5 = 65. Without children
    // nothing was added, and the total stays at the padding.
    if (!across && !children.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // Keeps preferred at or above min, so the difference SetChildrenAlongAxis divides by is
    // positive whenever the two differ.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* rect = Rect();
    if (!rect) {
        return;
    }
    float size = rect->Size()[axis];
    float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool across = isVertical != (axis == 1);
    const auto& children = RectChildren();
    if (across) {
        float innerSize = size - padding;
        for (RectTransform* child : children) {
            float min = 0;
            float preferred = 0;
            float flexible = 0;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // With 80 inside the padding, min 20 and preferred 50, an inflexible child gets 50 and
            // a flexible one 80.
            float required = ClampTo(innerSize, min, flexible > 0 ? size : preferred);
            float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float offsetInCell = (required - child->SizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? Padding().Left : Padding().Top);
    float itemFlexibleMultiplier = 0;
    float surplus = size - TotalPreferredSize(axis);
    if (surplus > 0) {
        if (TotalFlexibleSize(axis) == 0) {
            // The stored total includes the padding, while GetStartOffset is given the children's
            // extent alone, as in the branch above.
            pos = GetStartOffset(axis, TotalPreferredSize(axis) - padding);
        } else {
            // Size 300, preferred total 200 and flexible total 2 give 50 extra units per unit of
            // flexibility.
            itemFlexibleMultiplier = surplus / TotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0;
    if (TotalMinSize(axis) != TotalPreferredSize(axis)) {
        // Size 150 between totals 100 and 200 gives 0.5, so a child with min 40 and preferred 80
        // gets 60. Below the min total the clamp gives 0: children keep their min sizes and run
        // past the end.
        minMaxLerp =
            Mathf::Clamp01((size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)));
    }
    for (RectTransform* child : children) {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, so an uncontrolled child still takes
        // up its whole share.
        pos += childSize + _spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::Fields(FieldVisitor& visitor) {
    LayoutGroup::Fields(visitor);
    visitor.Field("Spacing", _spacing);
    visitor.Field("ChildForceExpandWidth", _childForceExpandWidth);
    visitor.Field("ChildForceExpandHeight", _childForceExpandHeight);
    visitor.Field("ChildControlWidth", _childControlWidth);
    visitor.Field("ChildControlHeight", _childControlHeight);
}

// The base call comes first, and only in this pass, so whatever it prepares is in place before the
// children are measured.
void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, false);
}
void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, false);
}
// Axis 1 crosses a row, so each child is sized and aligned on its own.
void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, true);
}
// Axis 0 crosses a column; the totals play no part here, only the group's width and each child's
// sizes.
void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, true);
}
void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, true);
}

}  // namespace engine
