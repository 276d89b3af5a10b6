#pragma once

#include <functional>

#include "Engine/Core/Math/Vector3.h"
#include "Source/Game/Logic/UnitType.h"

namespace game {

// How a unit building's cycle reaches whoever makes heroes: one function that spawns a hero of the kind at
// the world position and says whether it did. The character service binds it when it starts; the unit
// counts and capacities a unit building reads are LevelViewVars.UnitsCount and UnitsCapacity.
class UnitProductionLink {
public:
    using SpawnHero = std::function<bool(UnitType, engine::Vector3)>;

    UnitProductionLink() = delete;

    // Replaces the binding; an empty function unbinds.
    static void Bind(SpawnHero spawn);
    static void Reset();
    static bool IsBound();
    // False, logged once per run, while nothing is bound.
    static bool Spawn(UnitType type, engine::Vector3 position);
};

}  // namespace game
