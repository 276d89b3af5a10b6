#pragma once
// layer: leaf

#include <memory>

#include "Source/GameStageSystem/GameplayStageArgs.h"
#include "Source/GameStageSystem/MetaStageArgs.h"
#include "Source/GameStageSystem/StageName.h"

namespace game {

// Where the transition stage leads, and the arguments it hands on: only the member that matches NextStage is
// read.
class TransitionStageArgs {
public:
    StageName NextStage = StageName::Gameplay;
    std::shared_ptr<MetaStageArgs> MetaArgs;
    std::shared_ptr<GameplayStageArgs> GameplayArgs;
};

}  // namespace game
