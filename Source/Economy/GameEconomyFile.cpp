/*
 * Visits the base class's fields first, then the table under its own key.
 */
#include "Source/Economy/GameEconomyFile.h"

#include "Engine/Scene/FieldVisitor.h"

namespace game {

void GameEconomyFile::Fields(engine::FieldVisitor& visitor) {
    EconomyFile::Fields(visitor);
    visitor.Field("GameEconomy", GameEconomy);
}

}  // namespace game
