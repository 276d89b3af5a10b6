#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Source/Game/Levels/Waypoints/IWaypoint.h"
#include "Source/Game/Levels/Waypoints/MapWaypointType.h"

namespace engine {
class Transform;
}

namespace game {

class MapWaypointParam;

// A waypoint placed in a level scene, linked to its neighbours. No route search runs over the links: a
// walker is handed its whole chain.
class MapWaypoint : public engine::Component, public IWaypoint {
public:
    MapWaypointType WaypointType = MapWaypointType::Undefined;
    std::vector<engine::Ref<MapWaypoint>> Neighbors;
    std::vector<engine::Ref<MapWaypointParam>> Params;
    // Its own scene node, stored by OnValidate.
    engine::Ref<engine::Transform> Transform;
    // Kept for a route search; nothing reads these three.
    engine::Ref<MapWaypoint> previous;
    float heuristicDist = 0;
    std::vector<std::string> buildingIds;

    // Where its scene node stands.
    engine::Vector3 Position() const override;

    // The first live entry of Params of class T, or nullptr.
    template <class T>
    T* GetParam() const {
        for (const auto& param : Params) {
            if (auto* typed = dynamic_cast<T*>(param.Get())) {
                return typed;
            }
        }
        return nullptr;
    }

    // Authoring: drops repeated and missing neighbours, then makes every link two-way, and stores the own
    // scene node in Transform.
    void OnValidate();

    // The colour a waypoint of that type is marked with when the level is drawn for editing.
    static engine::Color GizmoColor(MapWaypointType type);

    void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace game
