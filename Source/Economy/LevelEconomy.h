#pragma once
// layer: leaf

#include <cstdint>
#include <string>
#include <vector>

#include "Source/Economy/LevelBgType.h"
#include "Source/Economy/LevelStartBuilding.h"
#include "Source/Economy/LevelType.h"
#include "Source/Economy/LevelWaveEconomy.h"
#include "Source/Game/Buildings/BuildingResourceData.h"

namespace game {

// One level: its gate, its waves, and what the player starts with.
class LevelEconomy {
public:
    int32_t LevelId{};
    game::LevelType LevelType = game::LevelType::Default;
    std::string LevelName;
    LevelBgType LevelBg = LevelBgType::Basic;
    // The gate's health.
    int32_t BaseHp{};
    // In order.
    std::vector<LevelWaveEconomy> Waves;
    std::vector<LevelStartBuilding> StartBuildings;
    std::vector<BuildingResourceData> StartResources;
    // Granted for a rewarded video after a failed level.
    std::vector<BuildingResourceData> AdBonusResources;

    template <class Io>
    void Members(Io& io) {
        io("LevelId", LevelId);
        io("LevelType", LevelType);
        io("LevelName", LevelName);
        io("LevelBg", LevelBg);
        io("BaseHp", BaseHp);
        io("Waves", Waves);
        io("StartBuildings", StartBuildings);
        io("StartResources", StartResources);
        io("AdBonusResources", AdBonusResources);
    }
};

}  // namespace game
