/*
 * Attaches a waypoint parameter to the waypoint on its own object, so that MapWaypoint::GetParam
 * can find it.
 */
#include "Source/Game/Levels/Waypoints/MapWaypointParam.h"

#include <algorithm>

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Game/Levels/Waypoints/MapWaypoint.h"

namespace game {

ZK_REGISTER_COMPONENT(MapWaypointParam);

void MapWaypointParam::Reset() {
    MapWaypoint* waypoint = GetComponent<MapWaypoint>();
    if (!waypoint) {
        waypoint = &GetSceneObject().AddComponent<MapWaypoint>();
    }
    auto& params = waypoint->Params;
    // The check lets Reset run repeatedly without listing this parameter twice.
    if (std::find(params.begin(), params.end(), this) == params.end()) {
        params.emplace_back(this);
    }
}

}  // namespace game
