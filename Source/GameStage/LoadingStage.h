#pragma once

#include <memory>

#include "Engine/Routines/Routine.h"
#include "Engine/Routines/RoutineHandle.h"
#include "Engine/Scene/SceneManager.h"
#include "Source/GameStageSystem/AbstractStageBase.h"

namespace game {

class ProgressService;
class ProgressValidationService;

// The first stage: loads the scene "Core" beside "Loading", puts up the transition screen, waits frame by
// frame until the services have started, the publisher's SDK is initialised and the progress is loaded,
// then validates and announces the progress (once per process) and hands over to the transition stage
// towards the gameplay stage. There is no time-out: without the SDK or the progress the game stays on the
// transition screen.
class LoadingStage final : public AbstractStageBase {
public:
    LoadingStage();
    ~LoadingStage() override;

    game::StageId StageId() const override { return StageName::Loading; }
    game::StageId NextStage() const override { return _nextStage; }
    void SetNextStage(game::StageId next) override { _nextStage = next; }

    void Show() override;
    void Hide() override {}

private:
    void OnCoreSceneLoaded();
    bool IsProgressLoaded() const;
    void FinishStage();
    static bool AreServicesStarted();
    static bool IsSdkInitialized();
    static engine::Routine WaitForSdkAndProgress(LogicRef<LoadingStage> self);

    game::StageId _nextStage = StageName::Transition;
    std::shared_ptr<engine::AsyncOperation> _loadSceneOperation;
    ProgressService* _progressService = nullptr;
    ProgressValidationService* _progressValidationService = nullptr;
    engine::RoutineHandle _waitRoutine;
};

}  // namespace game
