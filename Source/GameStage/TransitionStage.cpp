/*
 * Swaps the content scene behind the transition screen, in steps chained by delays and a load
 * callback. Initialize settles the arguments, Show puts the screen up and schedules SwapScene, the
 * finished load calls OnSceneLoaded, and a second delay leads to Finish, which names the next
 * stage and passes on its arguments. The steps share the _showing counter: each callback remembers
 * its value and does nothing once Show or Hide has changed it.
 */
#include "Source/GameStage/TransitionStage.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Source/Core/Singletons/CoroutineHelper.h"
#include "Source/Game/PopupFront.h"
#include "Source/GameStage/StageScenes.h"
#include "Source/Utils/SceneLoader.h"

namespace game {

TransitionStage::TransitionStage() = default;

TransitionStage::~TransitionStage() {
    CoroutineHelper::Stop(_delay);
}

void TransitionStage::Initialize(const std::any& data) {
    AbstractStageBase::Initialize(data);
    // After this method _args is set and names either Gameplay or Meta, which TargetScene and
    // Finish rely on without checking.
    std::shared_ptr<TransitionStageArgs> args = ArgsAs<TransitionStageArgs>(data);
    if (!args) {
        engine::Log::Error("The transition stage was given no arguments; it leads to the gameplay stage");
        args = std::make_shared<TransitionStageArgs>();
    } else if (args->NextStage != StageName::Gameplay && args->NextStage != StageName::Meta) {
        engine::Log::Error(
            fmt::format("A transition cannot lead to the stage {}; it leads to the gameplay stage",
                        StageIdName(args->NextStage)));
        // The record is shared with whoever passed it in, so the correction is made on a copy; the
        // level and other arguments in it are kept.
        args = std::make_shared<TransitionStageArgs>(*args);
        args->NextStage = StageName::Gameplay;
    }
    _args = std::move(args);
}

void TransitionStage::Show() {
    // Show and Hide both count up. A first showing runs as 1 and its steps capture 1; Hide makes
    // it 2, so a load that completes late finds 1 != 2 and is dropped.
    ++_showing;
    if (!_args) {
        // Shown without Initialize.
        _args = std::make_shared<TransitionStageArgs>();
    }
    PopupFront::CloseAllEscapablePopups();
    PopupFront::ShowPopup(PopupType::TransitionScreen);
    _screenShown = true;
    After(SceneSwapDelay, &TransitionStage::SwapScene);
}

void TransitionStage::Hide() {
    ++_showing;
    CoroutineHelper::Stop(_delay);
    _delay = {};
    // Dropping the handle is not relied on to stop the load; the changed counter is what keeps its
    // callback from acting.
    _loadSceneOperation.reset();
    if (_screenShown) {
        _screenShown = false;
        PopupFront::HidePopupByType(PopupType::TransitionScreen);
    }
}

void TransitionStage::UnloadScene(bool isMeta) {
    SceneLoader::UnloadSceneAsync(isMeta ? Scenes::Meta : Scenes::Gameplay);
}

Scenes TransitionStage::TargetScene() const {
    return _args->NextStage == StageName::Meta ? Scenes::Meta : Scenes::Gameplay;
}

// There is one pending delay at a time: scheduling a step cancels the one before it. The LogicRef
// covers a stage destroyed in the meantime, the counter one that was hidden or shown again.
void TransitionStage::After(float delay, void (TransitionStage::*step)()) {
    CoroutineHelper::Stop(_delay);
    LogicRef<TransitionStage> self(this);
    uint64_t showing = _showing;
    _delay = CoroutineHelper::AfterUnscaled(delay, [self, showing, step] {
        TransitionStage* stage = self.Get();
        if (stage && stage->_showing == showing) {
            (stage->*step)();
        }
    });
}

void TransitionStage::SwapScene() {
    // Both content scenes are unloaded, whichever is wanted next, so going from one level to
    // another also gets a newly loaded Gameplay scene.
    UnloadScene(true);
    UnloadScene(false);
    LogicRef<TransitionStage> self(this);
    uint64_t showing = _showing;
    _loadSceneOperation = LoadSceneAdditiveThen(TargetScene(), [self, showing] {
        TransitionStage* stage = self.Get();
        if (stage && stage->_showing == showing) {
            stage->OnSceneLoaded();
        }
    });
}

void TransitionStage::OnSceneLoaded() {
    _loadSceneOperation.reset();
    // The camera binding waits for the load, since the main camera may come with the new scene.
    PopupFront::BindWorldCanvasToMainCamera();
    SceneLoader::SetActiveScene(TargetScene());
    After(HandOverDelay, &TransitionStage::Finish);
}

void TransitionStage::Finish() {
    // ObjArgs stays empty when there is no record for the next stage, so that stage sees no
    // arguments rather than a null pointer wrapped in an any.
    StageCallbackEventArgs args;
    if (_args->NextStage == StageName::Meta) {
        _nextStage = StageName::Meta;
        if (_args->MetaArgs) {
            args.ObjArgs = _args->MetaArgs;
        }
    } else {
        _nextStage = StageName::Gameplay;
        if (_args->GameplayArgs) {
            args.ObjArgs = _args->GameplayArgs;
        }
    }
    // Under a StageController this call hides this stage and shows the next one before it returns,
    // so it has to stay the last step.
    StageFinished(this, args);
}

}  // namespace game
