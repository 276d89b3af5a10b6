/*
 * Gathers the children a layout group places, keeps the totals it reports, and does the arithmetic
 * of alignment and placement. In a rebuild the horizontal input pass refills the child list, and
 * the placing passes can then use it with the offsets computed here. Between rebuilds,
 * CheckForChanges compares a snapshot of size and children with the last one and marks the layout
 * when they differ.
 */
#include "Engine/UI/LayoutGroup.h"

#include "Engine/Core/InterfaceCast.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/LayoutRebuilder.h"

namespace engine {

void RectOffset::Fields(FieldVisitor& visitor) {
    visitor.Field("Left", Left);
    visitor.Field("Right", Right);
    visitor.Field("Top", Top);
    visitor.Field("Bottom", Bottom);
}

namespace {

bool IgnoresLayout(const SceneObject& object) {
    bool ignores = false;
    ForEachImplementing<ILayoutIgnorer>(object, [&](Component& c, ILayoutIgnorer& ignorer) {
        // One enabled ignorer is enough. IsEnabled suffices here because the caller has already
        // checked that the child is active.
        ignores = ignores || (c.IsEnabled() && ignorer.IgnoreLayout());
    });
    return ignores;
}

}  // namespace

RectTransform* LayoutGroup::Rect() const {
    return dynamic_cast<RectTransform*>(&GetTransform());
}

void LayoutGroup::SetPadding(RectOffset padding) {
    if (!(padding == _padding)) {
        _padding = padding;
        SetDirty();
    }
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    if (alignment != _childAlignment) {
        _childAlignment = alignment;
        SetDirty();
    }
}

// This class fills the child list only here, so later passes of the same rebuild work on the
// children found now.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    _rectChildren.clear();
    const SceneObject& self = GetSceneObject();
    for (size_t i = 0; i < self.ChildCount(); ++i) {
        SceneObject& child = self.GetChild(i);
        auto* rect = dynamic_cast<RectTransform*>(&child.GetTransform());
        if (rect && child.ActiveInHierarchy() && !IgnoresLayout(child)) {
            _rectChildren.push_back(rect);
        }
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(_childAlignment);
    // Values run row by row, three to a row. Value 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3 = 1
    // in integer division, so 0.5 down.
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// With 200 available, padding of 10 on both sides and content of 100, the surplus is 80; centred,
// the content starts at 10 + 40 = 50. Content that is too large makes the surplus negative and,
// unless aligned to the start, begins before the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float padding = static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    float available = Rect() ? Rect()->Size()[axis] : 0;
    float surplus = available - (requiredSpaceWithoutPadding + padding);
    float start = static_cast<float>(axis == 0 ? _padding.Left : _padding.Top);
    return start + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    Vector2 anchorMin = child.AnchorMin();
    Vector2 anchorMax = child.AnchorMax();
    // The start edge is 0 horizontally but 1 vertically, since y grows upward and the top is the
    // high end.
    float anchor = axis == 0 ? 0.0f : 1.0f;
    anchorMin[axis] = anchor;
    anchorMax[axis] = anchor;
    child.SetAnchorMin(anchorMin);
    child.SetAnchorMax(anchorMax);
    if (size >= 0) {
        child.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                        size);
    } else {
        // Read after the anchors are joined, when the size delta is the child's own size on this
        // axis.
        size = child.SizeDelta()[axis];
    }
    Vector2 anchored = child.AnchoredPosition();
    Vector2 pivot = child.Pivot();
    // Turns an edge distance into a pivot position. For pos 10, size 40 and a pivot of 0.5, x
    // becomes 30 and y becomes -30, because pos counts downward from the top.
    anchored[axis] = axis == 0 ? pos + size * pivot.x : -pos - size * (1 - pivot.y);
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetDirty() {
    if (RectTransform* rect = Rect(); rect && IsAlive()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

LayoutGroup::Signature LayoutGroup::Current() const {
    Signature s;
    if (RectTransform* rect = Rect()) {
        s.Size = rect->Size();
    }
    const SceneObject& self = GetSceneObject();
    for (size_t i = 0; i < self.ChildCount(); ++i) {
        SceneObject& child = self.GetChild(i);
        if (child.ActiveInHierarchy()) {
            // Order counts, so reordering children is a change. A child without a RectTransform is
            // entered as null and still alters the list.
            s.Children.push_back(dynamic_cast<const RectTransform*>(&child.GetTransform()));
        }
    }
    return s;
}

void LayoutGroup::CheckForChanges() {
    Signature now = Current();
    if (!(now == _lastSeen)) {
        _lastSeen = std::move(now);
        SetDirty();
    }
}

void LayoutGroup::OnEnable() {
    UiSystem::Watch(*this);
    // Taking the snapshot now keeps the next check from marking the layout again for the same
    // state.
    _lastSeen = Current();
    SetDirty();
}

void LayoutGroup::OnDisable() {
    UiSystem::Unwatch(*this);
    // The layout around it changes too.
    if (SceneObject* parent = GetSceneObject().GetParent()) {
        if (auto* rect = dynamic_cast<RectTransform*>(&parent->GetTransform())) {
            LayoutRebuilder::MarkLayoutForRebuild(*rect);
        }
    }
}

void LayoutGroup::Fields(FieldVisitor& visitor) {
    visitor.Field("Padding", _padding);
    visitor.Field("ChildAlignment", _childAlignment);
}

}  // namespace engine
