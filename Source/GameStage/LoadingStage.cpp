/*
 * Runs as a chain: Show gets the core scene loaded, its callback starts a polling routine, and the
 * routine calls FinishStage once everything is ready. The callback and the routine hold a LogicRef
 * instead of a bare pointer, so they can tell when the stage has been destroyed and then do
 * nothing. The progress service found in Show is what the later steps read.
 */
#include "Source/GameStage/LoadingStage.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/PublisherSdk.h"
#include "Source/Core/Singletons/CoroutineHelper.h"
#include "Source/Game/Get.h"
#include "Source/Game/PopupFront.h"
#include "Source/GameStage/StageScenes.h"
#include "Source/GameStageSystem/GameStageService.h"
#include "Source/GameStageSystem/TransitionStageArgs.h"
#include "Source/Storage/ProgressService.h"
#include "Source/Storage/ProgressValidationService.h"
#include "Source/Utils/SceneLoader.h"

namespace game {

LoadingStage::LoadingStage() = default;

LoadingStage::~LoadingStage() {
    CoroutineHelper::Stop(_waitRoutine);
}

// Without a progress service the scene is still loaded and the wait still starts, but
// IsProgressLoaded stays false, so FinishStage is not reached.
void LoadingStage::Show() {
    if (!_progressService) {
        _progressService = Get::Service<ProgressService>();
    }
    _progressValidationService = Get::Service<ProgressValidationService>();
    if (!_progressService) {
        engine::Log::Error(
            "The loading stage finds no progress service; the game waits on the loading screen");
    }
    LogicRef<LoadingStage> self(this);
    auto loaded = [self] {
        if (LoadingStage* stage = self.Get()) {
            stage->OnCoreSceneLoaded();
        }
    };
    if (SceneLoader::IsSceneLoaded(Scenes::Core)) {
        // Shown again: the core scene stays loaded for the whole run.
        _loadSceneOperation.reset();
        loaded();
        return;
    }
    _loadSceneOperation = LoadSceneAdditiveThen(Scenes::Core, std::move(loaded));
}

void LoadingStage::OnCoreSceneLoaded() {
    _loadSceneOperation.reset();
    PopupFront::ShowPopup(PopupType::TransitionScreen);
    // Stops the wait of an earlier showing; otherwise two routines could each finish the stage.
    CoroutineHelper::Stop(_waitRoutine);
    _waitRoutine = CoroutineHelper::Coroutine(WaitForSdkAndProgress(LogicRef<LoadingStage>(this)));
}

// No stage service counts as started, since there is no start to wait for.
bool LoadingStage::AreServicesStarted() {
    auto* stages = Get::Service<GameStageService>();
    return !stages || stages->HasStarted();
}

// Unlike the stage service, an absent SDK counts as not ready. It is fetched anew at each check,
// so one that is set later is noticed.
bool LoadingStage::IsSdkInitialized() {
    std::shared_ptr<engine::IPublisherSdk> sdk = engine::PublisherSdk::Current();
    return sdk && sdk->IsInitialized();
}

bool LoadingStage::IsProgressLoaded() const {
    return _progressService && _progressService->ProgressData();
}

engine::Routine LoadingStage::WaitForSdkAndProgress(LogicRef<LoadingStage> self) {
    // The core scene can load before the services' OnStart, which for one mutes the audio until the progress
    // is announced: the announcement waits for it.
    while (!AreServicesStarted() || !IsSdkInitialized()) {
        co_await engine::NextFrame{};
    }
    // This check reads through the stage, so self is tested first. A destroyed stage ends the
    // loop, and the Get below then gives null.
    while (self && !self->IsProgressLoaded()) {
        co_await engine::NextFrame{};
    }
    if (LoadingStage* stage = self.Get()) {
        stage->FinishStage();
    }
}

// The progress service and its data are used without a null check: the routine comes here only
// after IsProgressLoaded has found both.
void LoadingStage::FinishStage() {
    // The progress is announced once per process, however often this stage is shown.
    if (!_progressService->IsProgressInited()) {
        if (_progressValidationService) {
            _progressValidationService->ValidateGame(*_progressService->ProgressData());
        } else {
            engine::Log::Warning(
                "There is no progress validation service; the progress is announced as loaded");
        }
        // Must follow the validation, so that listeners of the announcement don't read the
        // progress before ValidateGame has gone over it.
        _progressService->PublishProgressLoaded();
    }
    // NextStage in the arguments is the stage after the transition, while this stage's own
    // _nextStage names the transition: Loading, Transition, Gameplay.
    auto args = std::make_shared<TransitionStageArgs>();
    args->NextStage = StageName::Gameplay;
    StageFinished(this, StageCallbackEventArgs{args});
}

}  // namespace game
