/*
 * The setters compare before they store, so writing the same value again queues no rebuild. A
 * changed value goes through MarkDirty, which hands the element's rectangle to LayoutRebuilder;
 * the new size takes effect when that rebuild runs, not inside the setter.
 */
#include "Engine/UI/LayoutElement.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/LayoutRebuilder.h"

namespace engine {

ZK_REGISTER_COMPONENT(LayoutElement);

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (ignore != _ignoreLayout) {
        _ignoreLayout = ignore;
        MarkDirty();
    }
}

void LayoutElement::SetLayoutPriority(int v) {
    if (v != _layoutPriority) {
        _layoutPriority = v;
        MarkDirty();
    }
}

void LayoutElement::Set(float& field, float value) {
    if (value != field) {
        field = value;
        MarkDirty();
    }
}

void LayoutElement::MarkDirty() {
    // Nothing is queued when the transform is not a RectTransform or the component is no longer
    // alive.
    if (auto* rect = dynamic_cast<RectTransform*>(&GetTransform()); rect && IsAlive()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void LayoutElement::Fields(FieldVisitor& visitor) {
    visitor.Field("IgnoreLayout", _ignoreLayout);
    visitor.Field("MinWidth", _minWidth);
    visitor.Field("MinHeight", _minHeight);
    visitor.Field("PreferredWidth", _preferredWidth);
    visitor.Field("PreferredHeight", _preferredHeight);
    visitor.Field("FlexibleWidth", _flexibleWidth);
    visitor.Field("FlexibleHeight", _flexibleHeight);
    visitor.Field("LayoutPriority", _layoutPriority);
}

}  // namespace engine
