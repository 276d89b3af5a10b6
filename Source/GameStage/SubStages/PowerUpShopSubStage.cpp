/*
 * Holds the level between waves until the shop reports that it has closed. Show connects to that
 * report, may stop the level's movement and then asks for the popup; Hide lifts the stop.
 */
#include "Source/GameStage/SubStages/PowerUpShopSubStage.h"

#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Events/EventRequestShowPopup.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"

namespace game {

void PowerUpShopSubStage::Show() {
    LevelViewVars& vars = Get::LevelViewVars();
    LevelRoadHooks& hooks = LevelRoadHooks::Current();
    if (hooks.MoveCameraToStage) {
        hooks.MoveCameraToStage(SubStageName::Preparation, false);
    }
    if (!hooks.OnPowerUpShopClosed) {
        LevelRoadHooks::ReportMissing("power-up shop", "the waves go on without it");
        FinishNextFrame();
        return;
    }
    // Connected before the popup is asked for, so that an early close isn't missed.
    _connections.push_back(hooks.OnPowerUpShopClosed(WhileShown([this] { OnPowerUpShopClosed(); })));
    if (vars.IsFightPaused) {
        vars.StopMovement(PauseKey);
        _paused = true;
    }
    ViewEventBus::Publish(EventRequestShowPopup(PopupType::PowerUpShopPopup));
}

void PowerUpShopSubStage::Hide() {
    // Resumes only what Show stopped, and only once.
    if (_paused) {
        _paused = false;
        Get::LevelViewVars().ResumeMovement(PauseKey);
    }
}

}  // namespace game
