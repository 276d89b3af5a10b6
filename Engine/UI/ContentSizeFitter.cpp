/*
 * Resizes an element to the size its layout components report, one axis at a time. The setters and
 * the enable and disable hooks only mark the layout for a rebuild; the resizing itself happens in
 * Fit, which SetLayoutHorizontal and SetLayoutVertical call with axis 0 and 1.
 */
#include "Engine/UI/ContentSizeFitter.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/LayoutUtility.h"

namespace engine {

ZK_REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::SetHorizontalFit(FitMode fit) {
    // Setting the fit it already has queues no rebuild, so repeated calls cost nothing.
    if (fit != _horizontalFit) {
        _horizontalFit = fit;
        SetDirty();
    }
}

void ContentSizeFitter::SetVerticalFit(FitMode fit) {
    if (fit != _verticalFit) {
        _verticalFit = fit;
        SetDirty();
    }
}

void ContentSizeFitter::Fit(int axis) {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    FitMode fit = axis == 0 ? _horizontalFit : _verticalFit;
    // An unconstrained axis returns before anything is written, so the element keeps its size
    // there.
    if (!rect || fit == FitMode::Unconstrained) {
        return;
    }
    float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                         : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                    size);
}

void ContentSizeFitter::SetDirty() {
    if (auto* rect = dynamic_cast<RectTransform*>(&GetTransform()); rect && IsAlive()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void ContentSizeFitter::Fields(FieldVisitor& visitor) {
    visitor.Field("HorizontalFit", _horizontalFit);
    visitor.Field("VerticalFit", _verticalFit);
}

}  // namespace engine
