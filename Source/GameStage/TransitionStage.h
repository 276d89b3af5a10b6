#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Routines/RoutineHandle.h"
#include "Engine/Scene/SceneManager.h"
#include "Source/GameStageSystem/AbstractStageBase.h"
#include "Source/GameStageSystem/TransitionStageArgs.h"
#include "Source/Utils/Scenes.h"

namespace game {

// Runs before every showing of the gameplay (or meta) stage: covers the screen with the transition screen,
// swaps the content scene ("Gameplay" or "Meta") and hands over with the arguments it was given.
//
// Its delays run on real time: a time scale left at 0 by the level before (a popup that froze it) must not
// freeze the transition.
class TransitionStage final : public AbstractStageBase {
public:
    // Real seconds from the show to the scene swap, and from the loaded scene to the hand-over.
    static constexpr float SceneSwapDelay = 0.3f;
    static constexpr float HandOverDelay = 0.5f;

    TransitionStage();
    ~TransitionStage() override;

    game::StageId StageId() const override { return StageName::Transition; }
    game::StageId NextStage() const override { return _nextStage; }
    void SetNextStage(game::StageId next) override { _nextStage = next; }

    // data: a TransitionStageArgs. Without one (logged) the transition leads to the gameplay stage.
    void Initialize(const std::any& data) override;
    void Show() override;
    // Hides the transition screen; pending steps of the showing are dropped. Safe to call twice.
    void Hide() override;

    // Starts unloading "Meta" when isMeta, else "Gameplay"; nothing when that scene is not loaded.
    void UnloadScene(bool isMeta);

    const std::shared_ptr<TransitionStageArgs>& Args() const { return _args; }

private:
    Scenes TargetScene() const;
    void SwapScene();
    void OnSceneLoaded();
    void Finish();
    // Runs step on this stage after delay real seconds, unless the showing has ended by then.
    void After(float delay, void (TransitionStage::*step)());

    game::StageId _nextStage;
    std::shared_ptr<engine::AsyncOperation> _loadSceneOperation;
    std::shared_ptr<TransitionStageArgs> _args;
    engine::RoutineHandle _delay;
    // Counts the showings, so that a step of an ended showing does nothing.
    uint64_t _showing = 0;
    bool _screenShown = false;
};

}  // namespace game
