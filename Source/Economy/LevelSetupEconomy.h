#pragma once
// layer: leaf

#include <cstdint>
#include <string>

#include "Source/Economy/LevelType.h"

namespace game {

// A level setup record kept with the tables; no table holds it.
class LevelSetupEconomy {
public:
    int32_t LevelId{};
    game::LevelType LevelType = game::LevelType::Default;
    int32_t LevelTypeId{};

    template <class Io>
    void Members(Io& io) {
        io("LevelId", LevelId);
        io("LevelType", LevelType);
        io("LevelTypeId", LevelTypeId);
    }
};

}  // namespace game
