/*
 * Resolves a waypoint's position from whichever source it holds: the live scene object first, then
 * the shared plain waypoint, then the remembered point.
 */
#include "Source/Game/Levels/Waypoints/WaypointRef.h"

#include <utility>

#include "Source/Game/Levels/Waypoints/MapWaypoint.h"
#include "Source/Game/Levels/Waypoints/VirtualWaypoint.h"

namespace game {

WaypointRef::WaypointRef(MapWaypoint* waypoint) : WaypointRef(engine::Ref<MapWaypoint>(waypoint)) {}

WaypointRef::WaypointRef(const engine::Ref<MapWaypoint>& waypoint) {
    if (MapWaypoint* alive = waypoint.Get()) {
        _map = waypoint;
        _lastSeen = alive->Position();
    }
}

WaypointRef::WaypointRef(std::shared_ptr<const IWaypoint> waypoint) : _plain(std::move(waypoint)) {}

WaypointRef WaypointRef::Virtual(engine::Vector3 position) {
    return WaypointRef(std::make_shared<const VirtualWaypoint>(position));
}

bool WaypointRef::IsSet() const {
    return _map.WasAssigned() || _plain != nullptr;
}

engine::Vector3 WaypointRef::Position() const {
    if (MapWaypoint* alive = _map.Get()) {
        // Each read refreshes the remembered point, so a waypoint that moves unread and is then
        // destroyed is passed at the older place.
        _lastSeen = alive->Position();
        return _lastSeen;
    }
    if (_plain) {
        return _plain->Position();
    }
    return _lastSeen;
}

MapWaypoint* WaypointRef::Map() const {
    return _map.Get();
}

bool WaypointRef::SameAs(const WaypointRef& other) const {
    // Scene waypoints are matched by liveness block, without reading the waypoint itself, so this
    // needs no living object.
    if (_map.WasAssigned()) {
        return _map.GetLivenessBlock() == other._map.GetLivenessBlock();
    }
    return _plain != nullptr && _plain == other._plain;
}

}  // namespace game
