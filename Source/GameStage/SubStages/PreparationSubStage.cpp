/*
 * Runs the countdown before a wave and shows what the player is still waiting for. A real-time
 * second tick drives it: the timer holds until a building works, then falls by one each second
 * whatever the buildings do. UpdatePreparationTimerState derives the displayed state from the
 * timer and the buildings, and reaching zero only switches the view to waiting. The sub-stage
 * itself ends on EventFinishPreparationStage. The tick is added in Show and has to be taken off
 * again through Unhook.
 */
#include "Source/GameStage/SubStages/PreparationSubStage.h"

#include "Engine/Input/Input.h"
#include "Source/Economy/LevelWaveEconomy.h"
#include "Source/Game/Buildings/Building.h"
#include "Source/Game/Buildings/BuildingsManager.h"
#include "Source/Game/Buildings/EventVerticalSwipeOnCard.h"
#include "Source/Game/Events/EventFinishPreparationStage.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneManager.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneView.h"
#include "Source/Game/Logic/Drag/DragManager.h"
#include "Source/Game/Logic/GameTimeService.h"
#include "Source/Game/Logic/Grid/GridManager.h"
#include "Source/GameStage/LevelRoadContent.h"

namespace game {

namespace {

using SecondListener = Action<>;

}  // namespace

// The tick listener is bound to this object, so it must not outlive it if Hide hasn't removed it.
PreparationSubStage::~PreparationSubStage() {
    Unhook();
}

void PreparationSubStage::Initialize(const std::any& data) {
    GameplaySubStage::Initialize(data);
    // Cleared before Show, whose first state update reads it; otherwise a new preparation would
    // count down without a working building.
    _isFirstBuildingWorking = false;
}

bool PreparationSubStage::AnyBuildingWorking() {
    // Without the hook no building counts as working, so this check alone never starts the
    // countdown.
    if (auto& working = LevelRoadHooks::Current().AnyBuildingWorking) {
        return working();
    }
    return false;
}

bool PreparationSubStage::AnyBuildingOnLevel() {
    return levelroad::AnyAlive(Get::LevelViewVars().BuildingsOnLevel);
}

void PreparationSubStage::Show() {
    LevelViewVars& vars = Get::LevelViewVars();
    LevelRoadHooks& hooks = LevelRoadHooks::Current();
    if (!_gameTimeService) {
        _gameTimeService = Get::Service<GameTimeService>();
    }
    if (hooks.MoveCameraToStage) {
        hooks.MoveCameraToStage(SubStageName::Preparation, false);
    }
    // Without a wave row there is no preparation time and the timer shows 0.
    vars.PreparationTimer.SetValue(vars.WaveEconomy ? vars.WaveEconomy->PrepPhaseTime : 0);

    // The flag keeps a repeated Show from adding the listener twice, which would take two seconds
    // off per tick.
    if (_gameTimeService && !_secondHooked) {
        _gameTimeService->OnRealTimeSecond.Add(SecondListener::Bind<&PreparationSubStage::OnRealtimeSecond>(this));
        _secondHooked = true;
    }
    if (vars.DragManager) {
        vars.DragManager->ActiveDrag(true);
    }
    SubscribeOnView([this](const EventFinishPreparationStage& e) { OnEventFinishPreparationStage(e); });
    // A swiped card starts its building's placement on the ground under the pointer.
    SubscribeOnView([](const EventVerticalSwipeOnCard& e) {
        LevelViewVars& level = Get::LevelViewVars();
        engine::Vector3 ground;
        // The swipe is ignored when the pointer gives no point on the ground plane.
        if (level.BuildingsManager && DragManager::GetWorldPointOnPlane(engine::Input::MousePosition(), ground)) {
            level.BuildingsManager->StartPlacementFromCard(e.CardOrigin, ground);
        }
    });
    if (hooks.OnBuildingConstructed) {
        _connections.push_back(hooks.OnBuildingConstructed(WhileShown([this] { OnBuildingConstructed(); })));
    }
    // Wave 1 is not saved here. Hide sets _needSave, so a preparation that follows an earlier one
    // in this object saves from wave 2 on.
    if (vars.Wave.Value() >= 2 && _needSave) {
        if (hooks.SaveCurrentLevel) {
            hooks.SaveCurrentLevel();
        } else {
            LevelRoadHooks::ReportMissing("level snapshot", "an interrupted level starts again");
        }
    }
    UpdatePreparationTimerState();
}

void PreparationSubStage::Unhook() {
    // At the end of the run the service may be gone before this sub-stage.
    if (_secondHooked && _gameTimeService && Get::Service<GameTimeService>() == _gameTimeService) {
        _gameTimeService->OnRealTimeSecond.Remove(
            SecondListener::Bind<&PreparationSubStage::OnRealtimeSecond>(this));
    }
    _secondHooked = false;
}

void PreparationSubStage::Hide() {
    _needSave = true;
    LevelViewVars& vars = Get::LevelViewVars();
    if (vars.DragManager) {
        vars.DragManager->StopDragging();
    }
    Unhook();
}

void PreparationSubStage::OnRealtimeSecond() {
    LevelViewVars& vars = Get::LevelViewVars();
    // The tutorial's lock holds back the state as well as the timer.
    if (!IsShown() || vars.IsPreparationTimerLockedByTutor) {
        return;
    }
    // Once a working building has been seen, the latch keeps the count going even if that building
    // stops. With 20 on the timer and nothing working it stays at 20; the first tick with a
    // working building makes it 19.
    if (!_isFirstBuildingWorking && !AnyBuildingWorking()) {
        UpdatePreparationTimerState();
        return;
    }
    _isFirstBuildingWorking = true;
    int32_t left = vars.PreparationTimer.Value();
    // Stops at 0: a tick at 1 gives 0, and the update below turns to WaitingForBattle in that same
    // tick.
    vars.PreparationTimer.SetValue(left >= 1 ? left - 1 : 0);
    UpdatePreparationTimerState();
}

void PreparationSubStage::UpdatePreparationTimerState() {
    LevelViewVars& vars = Get::LevelViewVars();
    PreparationTimerState state;
    // The latch is tested first, so WaitingForBattle can come only after a building has worked; a
    // timer that starts at 0 doesn't trigger it. Before the latch, a working building already
    // gives Running, though the timer is lowered first on the next tick.
    if (_isFirstBuildingWorking) {
        state = vars.PreparationTimer.Value() <= 0 ? PreparationTimerState::WaitingForBattle
                                                    : PreparationTimerState::Running;
    } else if (!AnyBuildingOnLevel()) {
        state = PreparationTimerState::WaitingForBuilding;
    } else if (AnyBuildingWorking()) {
        state = PreparationTimerState::Running;
    } else {
        state = PreparationTimerState::WaitingForWorkingBuilding;
    }
    vars.PreparationTimerState.SetValue(state);
    if (state == PreparationTimerState::WaitingForBattle) {
        SetWaitingForBattle(true);
    }
}

// Waiting turns the zone's glow, the grid highlight and the buildings' work animation off
// together; passing false turns them all on again.
void PreparationSubStage::SetWaitingForBattle(bool isWaiting) {
    LevelViewVars& vars = Get::LevelViewVars();
    bool active = !isWaiting;
    if (vars.ActivationZoneManager) {
        if (ActivationZoneView* view = vars.ActivationZoneManager->View()) {
            view->SetGlowActive(active);
        }
    }
    if (vars.GridManager) {
        vars.GridManager->SetHighlightActive(active);
    }
    vars.IsBuildingsWorkAnimated.SetValue(active);
}

void PreparationSubStage::OnEventFinishPreparationStage(const EventFinishPreparationStage& /*e*/) {
    // Undoes the waiting look before leaving, so the next sub-stage starts with glow, highlight
    // and animation on.
    SetWaitingForBattle(false);
    Finish();
}

}  // namespace game
