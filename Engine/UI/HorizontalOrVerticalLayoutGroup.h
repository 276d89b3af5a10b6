#pragma once

#include "Engine/UI/LayoutGroup.h"

namespace engine {

// Places its children in a row (horizontal) or a column (vertical), spacing between them, inside the
// padding.
//
// Along the row: every child gets a size between its min and preferred sizes, as far towards the preferred
// as the space allows; space beyond the sum of the preferred sizes goes to the children in proportion to
// their flexible sizes, or, when none is flexible, shifts the row by the alignment. Across the row: a child
// fills the space inside the padding, kept between its min size and (unless it is flexible) its preferred
// size, and sits in it by the alignment. A size the group does not control (ChildControlWidth/Height
// false) is the child's own, and counts as its min and preferred size; ChildForceExpand makes every child at
// least 1 flexible.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool v) { Set(_childForceExpandWidth, v); }
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool v) { Set(_childForceExpandHeight, v); }
    bool ChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool v) { Set(_childControlWidth, v); }
    bool ChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool v) { Set(_childControlHeight, v); }

    void Fields(FieldVisitor& visitor) override;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void Set(bool& field, bool value);
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;

    float _spacing = 0;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
};

// Children in a row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

// Children in a column, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace engine
