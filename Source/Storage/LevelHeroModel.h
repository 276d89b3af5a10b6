#pragma once

#include "Source/Game/Logic/UnitType.h"

namespace game {

// A hero of the level in progress.
struct LevelHeroModel {
    game::UnitType UnitType{};
    // Current health.
    float Health = 0;

    template <class Io>
    void Members(Io& io) {
        io("UnitType", UnitType);
        io("Hp", Health);
    }
};

}  // namespace game
