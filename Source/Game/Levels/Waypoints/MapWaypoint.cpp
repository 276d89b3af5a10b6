/*
 * Keeps the links between scene waypoints consistent while a level is authored, and gives each
 * waypoint type its marker colour. OnValidate cleans this waypoint's own list first and then adds
 * missing back links to its neighbours' lists.
 */
#include "Source/Game/Levels/Waypoints/MapWaypoint.h"

#include <algorithm>

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/Transform.h"
#include "Source/Game/Levels/Waypoints/MapWaypointParam.h"

namespace game {

ZK_REGISTER_COMPONENT(MapWaypoint);

engine::Vector3 MapWaypoint::Position() const {
    return GetTransform().Position();
}

void MapWaypoint::OnValidate() {
    std::vector<engine::Ref<MapWaypoint>> distinct;
    for (const auto& neighbor : Neighbors) {
        // Keeps the first of each repeated entry, so the neighbours stay in their authored order.
        if (std::find(distinct.begin(), distinct.end(), neighbor) == distinct.end()) {
            distinct.push_back(neighbor);
        }
    }
    // Dead entries must go before the loop below, which dereferences each neighbour.
    std::erase_if(distinct, [](const engine::Ref<MapWaypoint>& neighbor) { return !neighbor.IsAlive(); });
    Neighbors = std::move(distinct);
    for (const auto& neighbor : Neighbors) {
        auto& theirs = neighbor->Neighbors;
        // The check stops repeated runs from piling up links. A waypoint listed as its own
        // neighbour finds itself here, so the list being looped over does not grow.
        if (std::find(theirs.begin(), theirs.end(), this) == theirs.end()) {
            theirs.emplace_back(this);
        }
    }
    Transform = &GetTransform();
}

engine::Color MapWaypoint::GizmoColor(MapWaypointType type) {
    switch (type) {
        case MapWaypointType::CustomerSpawn:
        case MapWaypointType::CustomerExit:
            return {0, 1, 1, 1};
        case MapWaypointType::Queue:
            return {1, 0, 1, 1};
        case MapWaypointType::Pickup:
            return {1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
        // Undefined and unlisted values get half-transparent white.
        default:
            return {1, 1, 1, 0.5f};
    }
}

void MapWaypoint::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("WaypointType", WaypointType);
    visitor.Field("Neighbors", Neighbors);
    visitor.Field("Params", Params);
    visitor.Field("Transform", Transform);
    visitor.Field("previous", previous);
    visitor.Field("heuristicDist", heuristicDist);
    visitor.Field("buildingIds", buildingIds);
}

}  // namespace game
