#include "Source/GameStage/GameplayStage.h"

#include "Source/Game/Get.h"
#include "Source/Game/ViewVars.h"

namespace game {

void GameplayStage::Initialize(const std::any& data) {
    AbstractStageBase::Initialize(data);
    _args = ArgsAs<GameplayStageArgs>(data);
}

void GameplayStage::Show() {
    Get::ViewVars().CurrentStage.SetValue(StageName::Gameplay);
}

}  // namespace game
