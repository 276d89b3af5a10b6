#pragma once

#include <vector>

#include "Engine/Routines/Routine.h"
#include "Engine/Routines/RoutineHandle.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Game/Logic/ContentUnlock/FeatureContentType.h"
#include "Source/Game/UI/Effects/FlyTargets.h"
#include "Source/Game/UI/Hud/TutorHudContentType.h"
#include "Source/Game/UI/Popups/AbstractPopupBase.h"
#include "Source/GameStage/PreparationTimerState.h"
#include "Source/GameStageSystem/SubStageName.h"

namespace game {

class EventActivateNotEnoughResourcesTooltip;
class HudBottomPanelAnimation;
class VuziAvatar;

// A part of the HUD that the start tutorial shows or hides by its flags.
struct TutorialHudContentDictionary {
    TutorHudContentType Type = TutorHudContentType::None;
    engine::Ref<engine::SceneObject> Content;

    void Fields(engine::FieldVisitor& visitor) {
        visitor.Field("Type", Type);
        visitor.Field("Content", Content);
    }
};

// The level HUD (popup type GameHud, "Popups/GameHud"), open for the whole level and always under every
// other popup; it neither locks input nor closes by the back key.
//
// How the level drives it: the sub-stages show it through the popup manager (PopupFront::ShowPopup(GameHud))
// and reach it with the manager's typed lookup. Everything it shows follows LevelViewVars while it is open:
// LevelIdIncremental (the level number), CurrentSubStage and PreparationTimerState (which of the countdown,
// fight button, wait hint and drag hints show; the destroy button outside battle once ViewVars.ActiveFeatures
// unlocks it), PreparationTimer (the countdown) and, through its wave counter, Wave and WaveEconomy. On the
// view bus it hears EventActivateNotEnoughResourcesTooltip. Its buttons publish on the view bus: pause ->
// EventRequestShowPopup(LevelPausePopup), fight -> EventFinishPreparationStage, rotate ->
// EventRequestRotateActivationZone. The battle sub-stage calls ShowBattleBeginsAnimation at a default wave's
// start, the wave complete ShowNewWaveAnimation; the sub-stages move the bottom panel and the camera through
// HudBottomPanelAnimation(), the zone drag the avatar through VuziAvatar().
//
// It holds the places of the building widgets that the buildings code drives: the cards panel, the building
// tooltip and the destroy-building button (shown or hidden here by the sub-stage and the feature).
class GameHud : public AbstractPopupBase {
public:
    PopupType Type() const override { return PopupType::GameHud; }
    bool IsLockInput() const override { return false; }
    bool IsBackButtonAvailable() const override { return false; }
    bool IsCustomSiblingIndex() const override { return true; }
    int CustomSiblingIndex() const override { return 0; }

    game::HudBottomPanelAnimation* HudBottomPanelAnimation() const { return _hudBottomPanelAnimation.Get(); }
    game::VuziAvatar* VuziAvatar() const { return _vuziAvata.Get(); }
    engine::SceneObject* BuildingCardsPanel() const { return _buildingCardsPanel.Get(); }
    engine::SceneObject* BuildingInfoTooltip() const { return _buildingInfoTooltip.Get(); }
    engine::SceneObject* DestroyBuildingButton() const { return _destroyBuildingButton.Get(); }
    const std::vector<FlyTargets>& GetFlyTargets() const { return _flyTargets; }
    // The target of that key; nullptr when the HUD names none.
    engine::Transform* FlyTarget(const std::string& key) const;

    // Restart the banner's animation from its start.
    void ShowNewWaveAnimation();
    void ShowBattleBeginsAnimation();
    // Shows each tutorial part whose flags are all among types, and hides the others.
    void EnableTutorialContent(TutorHudContentType types);
    void SetTutorialBlockerActive(bool active);
    void OnRotateButtonClicked();
    void OnPauseButtonClicked();
    void OnFightButtonClicked();

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void CreationStep() override;
    void OnShow(const std::any& args) override;
    void OnHide() override;
    void MapButtonClickCallbacks() override;

private:
    void OnLevelIdChanged(const int32_t& id);
    void OnSubStageChanged(const SubStageName& stage);
    void OnWaveChanged(const int32_t& wave);
    void OnPreparationTimerChanged(const int32_t& seconds);
    void OnPreparationTimerStateChanged(const PreparationTimerState& state);
    void OnFeatureChanged(const FeatureContentType& type, const bool& value);
    void OnNotEnoughResources(const EventActivateNotEnoughResourcesTooltip& event);
    void ApplyTimerState(PreparationTimerState state);
    void UpdateDestroyButton();
    void Restart(const engine::Ref<engine::SceneObject>& object);
    // A banner's animation only brings it in: it goes again a moment later, so it never covers the field.
    void HideLater(engine::Ref<engine::SceneObject> banner, engine::RoutineHandle& timer);
    engine::Routine HideBannerAfter(engine::Ref<engine::SceneObject> banner, float seconds);
    void Listen(bool on);

    engine::Ref<engine::TextLabel> _debugText;
    engine::Ref<engine::Button> _pauseButton;
    engine::Ref<engine::TextLabel> _levelNameText;
    engine::Ref<engine::TextLabel> _preparationTimerText;
    engine::Ref<engine::TextLabel> _dragBuildingHintText;
    engine::Ref<engine::TextLabel> _dragZoneHintText;
    engine::Ref<engine::SceneObject> _waitForBattleHint;
    engine::Ref<engine::SceneObject> _newWaveAnimation;
    engine::Ref<game::HudBottomPanelAnimation> _hudBottomPanelAnimation;
    std::vector<FlyTargets> _flyTargets;
    engine::Ref<engine::SceneObject> _buildingInfoTooltip;
    engine::Ref<engine::SceneObject> _notEnoughResourcesTooltip;
    engine::Ref<game::VuziAvatar> _vuziAvata;
    engine::Ref<engine::SceneObject> _destroyBuildingButton;
    engine::Ref<engine::SceneObject> _battleBeginObject;
    engine::Ref<engine::RectTransform> _gridCenter;
    engine::Ref<engine::Button> _fightButton;
    engine::Ref<engine::Button> _rotateButton;
    engine::Ref<engine::SceneObject> _buildingCardsPanel;
    engine::Ref<engine::SceneObject> _tutorialBlocker;
    std::vector<TutorialHudContentDictionary> _tutorHudContent;
    bool _listening = false;
    engine::RoutineHandle _newWaveTimer;
    engine::RoutineHandle _battleBeginTimer;
};

}  // namespace game
