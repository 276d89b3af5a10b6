/*
 * Shows the table's container to the engine's field visitor as "WebAssets".
 */
#include "Source/Economy/EconomyFile.h"

#include "Engine/Scene/FieldVisitor.h"

namespace game {

void EconomyFile::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("WebAssets", WebAssets);
}

}  // namespace game
