/*
 * Hands the visitor the base file's fields first, then the shop table.
 */
#include "Source/Economy/ShopEconomyFile.h"

#include "Engine/Scene/FieldVisitor.h"

namespace game {

void ShopEconomyFile::Fields(engine::FieldVisitor& visitor) {
    EconomyFile::Fields(visitor);
    visitor.Field("ShopEconomy", ShopEconomy);
}

}  // namespace game
