#pragma once

#include <memory>

#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Ref.h"

namespace game {

class IWaypoint;
class MapWaypoint;

// One entry of a walker's path: a scene waypoint, held weakly, or a plain waypoint, shared. A scene
// waypoint destroyed while a walk still heads for it (its scene unloaded) is passed at the place it was
// last seen, so the walk neither stalls nor reads a dead object.
class WaypointRef {
public:
    WaypointRef() = default;
    WaypointRef(MapWaypoint* waypoint);
    WaypointRef(MapWaypoint& waypoint) : WaypointRef(&waypoint) {}
    WaypointRef(const engine::Ref<MapWaypoint>& waypoint);
    WaypointRef(std::shared_ptr<const IWaypoint> waypoint);
    // A plain waypoint at a point.
    static WaypointRef Virtual(engine::Vector3 position);

    // False for none: nothing was given, or a scene waypoint that was already gone.
    bool IsSet() const;
    engine::Vector3 Position() const;
    // The scene waypoint while it lives; nullptr for a plain one or a gone one.
    MapWaypoint* Map() const;
    // Whether both name the same waypoint; none is never the same as anything.
    bool SameAs(const WaypointRef& other) const;

private:
    engine::Ref<MapWaypoint> _map;
    std::shared_ptr<const IWaypoint> _plain;
    mutable engine::Vector3 _lastSeen;
};

}  // namespace game
