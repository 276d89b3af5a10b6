#pragma once

#include <string>

#include "Engine/Scene/FieldVisitor.h"
#include "Source/Game/Battle/StatType.h"
#include "Source/Game/Logic/BuildingType.h"
#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/Logic/PowerUps/PowerUpType.h"
#include "Source/Game/Logic/ResourceType.h"
#include "Source/Game/Logic/TokenType.h"
#include "Source/Game/Logic/UnitType.h"

namespace game {

// Rows of icons by key. Sprites are held by resource path; empty is none.

// A row keyed by an enumeration value; Default is the key a new row holds.
template <class K, K Default>
struct TypeIconPair {
    K Type = Default;
    std::string Icon;

    void Fields(engine::FieldVisitor& v) {
        v.Field("Type", Type);
        v.Field("Icon", Icon);
    }
};

using StatIconPair = TypeIconPair<StatType, StatType::Health>;
using CurrencyIconPair = TypeIconPair<CurrencyType, CurrencyType::Soft>;
using TokenIconsPair = TypeIconPair<TokenType, TokenType::GearShard>;
using BuildingIconsPair = TypeIconPair<BuildingType, BuildingType::Well>;
using ResourceIconPair = TypeIconPair<ResourceType, ResourceType::None>;
using UnitIconPair = TypeIconPair<UnitType, UnitType::Rooster>;
// No list holds it yet.
using PowerUpIconPair = TypeIconPair<PowerUpType, PowerUpType::ActivationZone>;

struct IdIconPair {
    std::string Id;
    std::string Icon;

    void Fields(engine::FieldVisitor& v) {
        v.Field("Id", Id);
        v.Field("Icon", Icon);
    }
};

}  // namespace game
