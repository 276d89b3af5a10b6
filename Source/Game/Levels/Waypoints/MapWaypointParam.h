#pragma once

#include "Engine/Scene/Component.h"

namespace game {

// The base of data attached to a waypoint; it lives beside a MapWaypoint on the same object.
class MapWaypointParam : public engine::Component {
public:
    // Authoring: lists this on the object's waypoint (adding the waypoint when the object has none),
    // unless it is listed already.
    virtual void Reset();
    // Authoring: marks nothing by default.
    virtual void OnDrawGizmos() {}
};

}  // namespace game
