#pragma once

#include "Engine/Core/Math/Vector2.h"

namespace engine {

// Implemented by an interface component that decides by the point whether it is hit (a graphic with holes,
// a mask). An element whose filter refuses the point is not hit there.
class IUiHitFilter {
public:
    virtual ~IUiHitFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPosition) const = 0;
};

}  // namespace engine
