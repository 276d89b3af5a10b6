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

struct StatIconPair {
    StatType Type = StatType::Health;
    std::string Icon;

    void Fields(engine::FieldVisitor& v) {
        v.Field("Type", Type);
        v.Field("Icon", Icon);
    }
};

struct CurrencyIconPair {
    CurrencyType Type = CurrencyType::Soft;
    std::string Icon;

    void Fields(engine::FieldVisitor& v) {
        v.Field("Type", Type);
        v.Field("Icon", Icon);
    }
};

struct TokenIconsPair {
    TokenType Type = TokenType::GearShard;
    std::string Icon;

    void Fields(engine::FieldVisitor& v) {
        v.Field("Type", Type);
        v.Field("Icon", Icon);
    }
};

struct IdIconPair {
    std::string Id;
    std::string Icon;

    void Fields(engine::FieldVisitor& v) {
        v.Field("Id", Id);
        v.Field("Icon", Icon);
    }
};

struct BuildingIconsPair {
    BuildingType Type = BuildingType::Well;
    std::string Icon;

    void Fields(engine::FieldVisitor& v) {
        v.Field("Type", Type);
        v.Field("Icon", Icon);
    }
};

struct ResourceIconPair {
    ResourceType Type = ResourceType::None;
    std::string Icon;

    void Fields(engine::FieldVisitor& v) {
        v.Field("Type", Type);
        v.Field("Icon", Icon);
    }
};

struct UnitIconPair {
    UnitType Type = UnitType::Rooster;
    std::string Icon;

    void Fields(engine::FieldVisitor& v) {
        v.Field("Type", Type);
        v.Field("Icon", Icon);
    }
};

// No list holds it yet.
struct PowerUpIconPair {
    PowerUpType Type = PowerUpType::ActivationZone;
    std::string Icon;

    void Fields(engine::FieldVisitor& v) {
        v.Field("Type", Type);
        v.Field("Icon", Icon);
    }
};

}  // namespace game
