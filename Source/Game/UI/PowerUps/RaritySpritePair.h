/*
 * Ties a rarity to a sprite and exposes both to a field visitor, so that a card can hold a list of
 * pairs and search it by rarity.
 */
#pragma once

#include "Engine/Render2D/Sprite.h"
#include "Engine/Resources/AssetRef.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Source/Game/Logic/PowerUps/RarityType.h"

namespace game {

// A card background by rarity.
struct RaritySpritePair {
    RarityType Type = RarityType::Common;
    engine::AssetRef<engine::Sprite> Sprite;

    void Fields(engine::FieldVisitor& v) {
        v.Field("Type", Type);
        v.Field("Sprite", Sprite);
    }
};

}  // namespace game
