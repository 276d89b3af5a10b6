#pragma once

#include <vector>

#include "Engine/Core/Math/Vector2.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/TextAnchor.h"
#include "Engine/UI/UiSystem.h"

namespace engine {

class RectTransform;

// Space kept free inside a rectangle's edges, in units of its canvas.
struct RectOffset {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;

    int Horizontal() const { return Left + Right; }
    int Vertical() const { return Top + Bottom; }
    bool operator==(const RectOffset&) const = default;
    void Fields(FieldVisitor& visitor);
};

// Base of the layout groups: components that place the active children of their element (those that do not
// ignore layout) and report the sizes that placement needs. A group marks its layout for a rebuild when its
// settings change, and, checked at each layout step, when its own size or its set of children changes.
// Children are anchored to the group's top left corner as they are placed.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup, public IUiLayoutWatcher {
public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(RectOffset padding);
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return _totalMin.x; }
    float PreferredWidth() const override { return _totalPreferred.x; }
    float FlexibleWidth() const override { return _totalFlexible.x; }
    float MinHeight() const override { return _totalMin.y; }
    float PreferredHeight() const override { return _totalPreferred.y; }
    float FlexibleHeight() const override { return _totalFlexible.y; }

    void CheckForChanges() override;

    void Fields(FieldVisitor& visitor) override;

protected:
    RectTransform* Rect() const;
    const std::vector<RectTransform*>& RectChildren() const { return _rectChildren; }

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float TotalMinSize(int axis) const { return _totalMin[axis]; }
    float TotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
    float TotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }
    // The offset from the start edge (left, or top) at which content of that size begins, by the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Anchors the child to the top left and puts it at pos from the start edge, with that size (or its own
    // size when size is below zero).
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);

    void SetDirty();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Signature {
        Vector2 Size;
        std::vector<const RectTransform*> Children;
        bool operator==(const Signature&) const = default;
    };
    Signature Current() const;

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> _rectChildren;
    Vector2 _totalMin;
    Vector2 _totalPreferred;
    Vector2 _totalFlexible;
    Signature _lastSeen;
};

}  // namespace engine
