#pragma once
// layer: leaf

#include <memory>

#include "Source/Game/View/LevelViewOrigin.h"

namespace game {

// What the gameplay stage plays.
class GameplayStageArgs {
public:
    // The level to play; none lets the stage pick the next one.
    std::shared_ptr<LevelViewOrigin> Level;
    // Grant the level's ad-bonus resources at level load.
    bool GiveAdBonus = false;
};

}  // namespace game
