#pragma once

#include "Engine/Core/Math/Vector3.h"

namespace game {

// A point a walker can head for: a scene waypoint or a plain one.
class IWaypoint {
public:
    virtual ~IWaypoint() = default;
    virtual engine::Vector3 Position() const = 0;
};

}  // namespace game
