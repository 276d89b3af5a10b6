/*
 * Holds the sizes in plain fields and answers the layout interfaces from them. The size setters go
 * through Set, so that each one marks the layout only on a change.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/ILayoutElement.h"

namespace engine {

// Authored layout sizes of an element, over what its other components say (priority 1 by default). A size
// below zero is not given.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    bool IgnoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);
    float MinWidth() const override { return _minWidth; }
    float MinHeight() const override { return _minHeight; }
    float PreferredWidth() const override { return _preferredWidth; }
    float PreferredHeight() const override { return _preferredHeight; }
    float FlexibleWidth() const override { return _flexibleWidth; }
    float FlexibleHeight() const override { return _flexibleHeight; }
    int LayoutPriority() const override { return _layoutPriority; }

    void SetMinWidth(float v) { Set(_minWidth, v); }
    void SetMinHeight(float v) { Set(_minHeight, v); }
    void SetPreferredWidth(float v) { Set(_preferredWidth, v); }
    void SetPreferredHeight(float v) { Set(_preferredHeight, v); }
    void SetFlexibleWidth(float v) { Set(_flexibleWidth, v); }
    void SetFlexibleHeight(float v) { Set(_flexibleHeight, v); }
    void SetLayoutPriority(int v);

    void Fields(FieldVisitor& visitor) override;

protected:
    // Both hooks mark the layout because LayoutUtility counts the sizes only while the component
    // is active and enabled.
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

private:
    void Set(float& field, float value);
    void MarkDirty();

    bool _ignoreLayout = false;
    // While a size is -1, LayoutUtility passes over this component for that size, and one of lower
    // priority may decide. Zero is a given value: with the highest priority it wins over a larger
    // size of lower priority.
    float _minWidth = -1;
    float _minHeight = -1;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
    int _layoutPriority = 1;
};

}  // namespace engine
