#pragma once

#include "Engine/Core/Math/Vector3.h"
#include "Source/Game/Levels/Waypoints/IWaypoint.h"

namespace game {

// A waypoint that is only a point, not a scene object.
class VirtualWaypoint final : public IWaypoint {
public:
    explicit VirtualWaypoint(engine::Vector3 position) : _position(position) {}

    engine::Vector3 Position() const override { return _position; }

private:
    engine::Vector3 _position;
};

}  // namespace game
