/*
 * Sets up the display and builds the top-level stages with the controller that switches between
 * them. PreInit records the UI context, Init creates everything and shows the loading stage at
 * once, and OnStart only marks the services as started.
 */
#include "Source/GameStageSystem/GameStageService.h"

#include "Engine/Core/SynchronizationContext.h"
#include "Engine/Platform/DisplaySettings.h"
#include "Source/Game/Get.h"
#include "Source/GameStage/GameplayStage.h"
#include "Source/GameStage/LoadingStage.h"
#include "Source/GameStage/MetaStage.h"
#include "Source/GameStage/TransitionStage.h"

namespace game {

GameStageService::GameStageService() = default;

GameStageService::~GameStageService() = default;

void GameStageService::PreInit(EventVariable<int32_t>& lockCounter) {
    Service::PreInit(lockCounter);
    Get::SetUiContext(engine::SynchronizationContext::Current());
}

void GameStageService::Init() {
    Service::Init();
    engine::DisplaySettings::SetVSyncCount(0);
    engine::DisplaySettings::SetTargetFrameRate(TargetFrameRate);
    engine::DisplaySettings::SetSleepTimeout(engine::DisplaySettings::NeverSleep);

    // The controller is dropped before the stages, because its destructor takes its listeners off
    // them.
    _stageController.reset();
    _stages.clear();
    _stages.push_back(std::make_unique<LoadingStage>());
    _stages.push_back(std::make_unique<TransitionStage>());
    _stages.push_back(std::make_unique<MetaStage>());
    _stages.push_back(std::make_unique<GameplayStage>());
    std::vector<AbstractStageBase*> stages;
    for (const auto& stage : _stages) {
        stages.push_back(stage.get());
    }
    _stageController = std::make_unique<StageController>(stages);
    // The controller is stored before it shows the first stage, so Controller() already works for
    // code that runs inside the loading stage's Show.
    _stageController->Init(StageName::Loading);
}

void GameStageService::OnStart() {
    Service::OnStart();
    _started = true;
}

}  // namespace game
