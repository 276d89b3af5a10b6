#pragma once

#include "Engine/Scene/Component.h"

namespace engine {

// Marks an interface element (an object with a RectTransform) as something the pointer can hit.
class UiRaycastTarget : public Component {
public:
    // False: drawn, but the pointer goes through it.
    bool RaycastTarget = true;

    void Fields(FieldVisitor& visitor) override;
};

}  // namespace engine
