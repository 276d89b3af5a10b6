#pragma once

#include "Engine/Core/Math/Vector2.h"

namespace engine {

class Camera;

// Implemented by a component that decides for its element and every element below it whether a point may
// hit them there: a transparency group that lets hits through, a viewport that clips its content.
class IUiHitGate {
public:
    virtual ~IUiHitGate() = default;
    virtual bool LetsHitThrough(Vector2 screenPosition, const Camera* eventCamera) const = 0;
};

}  // namespace engine
