#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Source/Game/Buildings/BuildingModel.h"
#include "Source/Game/Logic/BuildingType.h"
#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/Logic/ResourceType.h"
#include "Source/Serialization/OrderedDictionary.h"
#include "Source/Storage/LevelHeroModel.h"
#include "Source/Storage/LevelPowerUpModel.h"
#include "Source/Storage/Vector2IntData.h"

namespace game {

// A shape as rows of cells: Shape[i][j] for the first index i and the second index j. Every row has the same
// length.
using BoolGrid = std::vector<std::vector<bool>>;

// The snapshot of the level in progress, saved inside the progress record.
struct LevelModel {
    // The running level number.
    int32_t LevelIncremental = 0;
    // The level's economy id.
    int32_t Level = 0;
    int32_t Wave = 0;
    int32_t GateHealth = 0;
    int32_t ActivationZoneLevel = 0;
    // The grid index of the activation zone's pivot cell.
    Vector2IntData ActivationZonePosition;
    BoolGrid ActivationZoneShape;
    std::vector<std::shared_ptr<LevelHeroModel>> Heroes;
    std::vector<std::shared_ptr<LevelPowerUpModel>> PowerUps;
    // Cards in hand per building type.
    OrderedDictionary<BuildingType, int32_t> BuildingCards;
    std::vector<std::shared_ptr<BuildingModel>> Buildings;
    OrderedDictionary<ResourceType, int64_t> Resources;
    OrderedDictionary<CurrencyType, int64_t> Currencies;

    // The keys, in the order they are written.
    template <class Io>
    void Members(Io& io) {
        io("LevelIncremental", LevelIncremental);
        io("Level", Level);
        io("Wave", Wave);
        io("GateHealth", GateHealth);
        io("ActivationZoneLevel", ActivationZoneLevel);
        io("ActivationZonePosition", ActivationZonePosition);
        io("ZoneShape", ActivationZoneShape);
        io("Heroes", Heroes);
        io("PowerUps", PowerUps);
        io("BuildingCards", BuildingCards);
        io("Buildings", Buildings);
        io("Resources", Resources);
        io("Currencies", Currencies);
    }
};

}  // namespace game
