#pragma once

#include <functional>
#include <memory>

#include "Engine/Core/Math/Vector3.h"
#include "Source/Game/UI/Hud/TutorHudContentType.h"
#include "Source/GameStageSystem/SubStageName.h"

namespace game {

class LevelPausePopupArgs;

// The level flow's way to the level HUD and the level's popups, which stand in the interface band above it.
// Each call goes to the popup manager of the loaded scenes; without one (or without the HUD's template) a
// show is logged as a warning by PopupFront and the rest do nothing.
//
// What the HUD follows by itself, so the flow only writes LevelViewVars: the level number
// (LevelIdIncremental), the sub-stage (CurrentSubStage), the preparation countdown and its state
// (PreparationTimer, PreparationTimerState), the wave counter (LevelEconomy, WaveEconomy, then Wave), the
// resources and the units (Resources, UnitsCount, UnitsCapacity), the destroy mode
// (IsDestroyBuildingModeActivated). What it asks of the flow, on the view bus: EventFinishPreparationStage
// (fight button), EventRequestRotateActivationZone (rotate button), EventRequestShowPopup(LevelPausePopup)
// (pause button), EventRequestReviveLevel (the revive popup's video button), EventRequestRestartLevel with
// reason PlayerRequest (the retreat popup's exit).
class LevelHudFront {
public:
    LevelHudFront() = delete;

    static void ShowHud();
    static void HideHud();
    static bool IsHudShown();

    // Banners: the battle's start on a default wave, a new wave.
    static void ShowBattleBeginsAnimation();
    static void ShowNewWaveAnimation();
    static void EnableTutorialContent(TutorHudContentType types);
    static void SetTutorialBlockerActive(bool active);

    // The bottom panel: slide home (preparation, power-up shop) or to the battle place (battle), or place it
    // at once; the building cards show at home only.
    static void MoveToDefaultPosition();
    static void MoveToBattlePosition();
    static void SetDefaultState();
    static void SetBattleState();
    static void SetCardsHolderActive(bool active);
    // The camera frames the world point (the grid's position) for the stage: at once (level load and
    // resume, with Preparation), or by a move (preparation, battle and power-up shop begin).
    static void SetCameraPosition(SubStageName stage, engine::Vector3 worldPoint);
    static void MoveCameraToStage(SubStageName stage, engine::Vector3 worldPoint);

    // The king's avatar while the activation zone is dragged.
    static void SetZoneDrag(bool isDragging);
    static void LookAtZone(engine::Vector3 worldPoint);

    // The outcome popups. Each show replaces the handler given at the previous show, so a popup never calls
    // a sub-stage that is gone; ClearOutcomeHandlers drops them all (leave a sub-stage with it).
    // onContinue: after the win popup has hidden.
    static void ShowWinPopup(std::function<void()> onContinue);
    // onContinue(bonusWanted): after the lose popup has hidden; true when the player asked for the video.
    static void ShowLosePopup(std::function<void(bool)> onContinue);
    // onRefused: once per showing, when the player closes it or its countdown lapses.
    static void ShowRevivePopup(std::function<void()> onRefused);
    static void ShowPausePopup(std::shared_ptr<LevelPausePopupArgs> args);
    static void ClearOutcomeHandlers();
};

}  // namespace game
