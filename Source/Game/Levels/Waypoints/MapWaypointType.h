#pragma once
// layer: leaf

#include <cstdint>

namespace game {

// What a scene waypoint marks. Stored as an integer.
enum class MapWaypointType : int32_t {
    Undefined = 0,
    CustomerSpawn = 1,
    CustomerExit = 2,
    Queue = 3,
    Pickup = 4,
};

}  // namespace game
