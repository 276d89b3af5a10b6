#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/ILayoutElement.h"

namespace engine {

// Sizes its own element to the min or preferred size that the element's layout components report (a text's
// size, a layout group's content), per axis.
class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode fit);
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode fit);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    void Fields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Fit(int axis);
    void SetDirty();

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
