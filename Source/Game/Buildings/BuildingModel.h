#pragma once
// layer: leaf

#include <cstdint>

#include "Source/Game/Logic/BuildingType.h"
#include "Source/Storage/Vector2IntData.h"

namespace game {

// What a building keeps of itself; the level snapshot holds the same object.
struct BuildingModel {
    BuildingType Type{};
    int32_t Level = 0;
    // The building's grid cell.
    Vector2IntData Index;
    // What the building has produced so far.
    int32_t Produced = 0;

    // The saved keys, in the order they are written.
    template <class Io>
    void Members(Io& io) {
        io("BuildingType", Type);
        io("Level", Level);
        io("Index", Index);
        io("Produced", Produced);
    }
};

}  // namespace game
