#pragma once

#include "Engine/Input/IUiHitTarget.h"
#include "Engine/Scene/Component.h"

namespace engine {

// Marks an interface element (an object with a RectTransform) as something the pointer can hit, without
// drawing anything.
class UiRaycastTarget : public Component, public IUiHitTarget {
public:
    // False: the pointer goes through it.
    bool RaycastTarget = true;

    bool IsHitTarget() const override { return IsActiveAndEnabled() && RaycastTarget; }

    void Fields(FieldVisitor& visitor) override;
};

}  // namespace engine
