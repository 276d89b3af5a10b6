#pragma once

#include "Engine/Scene/RectTransform.h"
#include "Source/Core/Pools/AbstractBaseView.h"

namespace game {

// Base of views that live in an interface layout. Their object carries a RectTransform (templates mark
// it with "rect": true).
class AbstractBaseViewUI : public AbstractBaseView {
public:
    // The layout node of the view's object; nullptr when the object has none.
    engine::RectTransform* GetRectTransform() const;

    // The base reparenting, then the anchored z set to 0 and the local scale to 1, as a layout expects.
    void SetParent(engine::Transform* parent) override;
};

}  // namespace game
