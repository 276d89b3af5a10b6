#pragma once
// layer: leaf

#include <cstdint>
#include <string>

#include "Source/Game/Logic/BuildingType.h"

namespace game {

// Building cards of one type given at a level's start.
class LevelStartBuilding {
public:
    BuildingType Type{};
    int32_t Count{};

    template <class Io>
    void Members(Io& io) {
        io("Type", Type);
        io("Count", Count);
    }
};

}  // namespace game
