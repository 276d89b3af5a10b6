/*
 * Drives the level HUD from observable state: while open it listens to LevelViewVars and ViewVars,
 * and the handlers turn the sub-stage and the preparation timer into label texts and shown or
 * hidden objects. OnShow and OnHide switch those listeners through Listen, once per opening.
 * Button clicks leave as events on ViewEventBus and change nothing in the HUD directly. The
 * banners for a new wave and the battle's start run apart from this state, each with its own hide
 * timer. The show and label helpers skip unassigned references.
 */
#include "Source/Game/UI/Hud/GameHud.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "Engine/Routines/Routine.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/UI/UiMethods.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Events/EventActivateNotEnoughResourcesTooltip.h"
#include "Source/Game/Events/EventFinishPreparationStage.h"
#include "Source/Game/Events/EventRequestRotateActivationZone.h"
#include "Source/Game/Events/EventRequestShowPopup.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Tutorial/TutorialSystem.h"
#include "Source/Game/UI/Hud/HudControls.h"
#include "Source/Game/ViewVars.h"
#include "Source/GameStageSystem/StageId.h"

namespace game {

ZK_REGISTER_COMPONENT(GameHud);
ZK_UI_METHOD(GameHud, OnRotateButtonClicked);

namespace {

// How long a banner stays: its animation (0.6 s in the shipped HUD) and a moment to read it.
constexpr float BannerSeconds = 1.6f;

void SetShown(engine::SceneObject* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// A component is shown by switching its whole object. For a Ref to a SceneObject the overload
// below is chosen instead, as a non-template wins over a template on an equal match.
template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    if (T* c = component.Get()) {
        c->GetSceneObject().SetActive(shown);
    }
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    SetShown(object.Get(), shown);
}

void SetLabel(const engine::Ref<engine::TextLabel>& label, std::string text) {
    if (engine::TextLabel* l = label.Get()) {
        l->SetText(std::move(text));
    }
}

}  // namespace

// The first entry with the key wins, so a later duplicate is never reached. An unknown key and a
// match whose transform is gone both give null.
engine::Transform* GameHud::FlyTarget(const std::string& key) const {
    for (const FlyTargets& target : _flyTargets) {
        if (target.Key == key) {
            return target.Transform.Get();
        }
    }
    return nullptr;
}

void GameHud::CreationStep() {
    SetShown(_tutorialBlocker, false);
    if (!TutorialSystem::IsStartTutorialPassed()) {
        EnableTutorialContent(TutorHudContentType::None);
    }
}

void GameHud::OnShow(const std::any& args) {
    // Read before the base call, which may change the state. A show on an already open HUD stops
    // after the base part, so the tooltip event is not subscribed twice and a running banner is
    // not cut off.
    const bool wasOpen = State() == UIElementState::Opened;
    AbstractPopupBase::OnShow(args);
    if (wasOpen) {
        return;
    }
    Listen(true);
    engine::Ref<GameHud> self(this);
    SubscribeOnView<EventActivateNotEnoughResourcesTooltip>(
        [self](const EventActivateNotEnoughResourcesTooltip& event) {
            if (GameHud* hud = self.Get()) {
                hud->OnNotEnoughResources(event);
            }
        },
        true);
    SetShown(_battleBeginObject, false);
    SetShown(_newWaveAnimation, false);
    if (game::HudBottomPanelAnimation* panel = _hudBottomPanelAnimation.Get()) {
        panel->SetDefaultState();
    }
    SetShown(_debugText, false);
}

void GameHud::OnHide() {
    AbstractPopupBase::OnHide();
    Listen(false);
}

void GameHud::Listen(bool on) {
    // Makes repeated calls harmless: two hides in a row remove the listeners once.
    if (on == _listening) {
        return;
    }
    _listening = on;
    LevelViewVars& vars = Get::LevelViewVars();
    // The delegates are built anew on each call, so removal relies on them matching the added ones
    // by object and method. A listener added in one branch below needs its counterpart in the
    // other.
    auto levelId = Action<const int32_t&>::Bind<&GameHud::OnLevelIdChanged>(this);
    auto subStage = Action<const SubStageName&>::Bind<&GameHud::OnSubStageChanged>(this);
    auto wave = Action<const int32_t&>::Bind<&GameHud::OnWaveChanged>(this);
    auto timer = Action<const int32_t&>::Bind<&GameHud::OnPreparationTimerChanged>(this);
    auto timerState = Action<const PreparationTimerState&>::Bind<&GameHud::OnPreparationTimerStateChanged>(this);
    auto feature = ObservableDictionary<FeatureContentType, bool>::Listener::Bind<&GameHud::OnFeatureChanged>(this);
    if (on) {
        vars.LevelIdIncremental.AddListener(levelId, true);
        vars.CurrentSubStage.AddListener(subStage, true);
        vars.Wave.AddListener(wave, false);
        vars.PreparationTimer.AddListener(timer, true);
        vars.PreparationTimerState.AddListener(timerState, true);
        Get::ViewVars().ActiveFeatures.Subscribe(feature, true);
    } else {
        vars.LevelIdIncremental.RemoveListener(levelId);
        vars.CurrentSubStage.RemoveListener(subStage);
        vars.Wave.RemoveListener(wave);
        vars.PreparationTimer.RemoveListener(timer);
        vars.PreparationTimerState.RemoveListener(timerState);
        Get::ViewVars().ActiveFeatures.UnSubscribe(feature);
    }
}

void GameHud::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    // The callbacks hold a Ref instead of this, so a click that arrives after the HUD is destroyed
    // does nothing.
    engine::Ref<GameHud> self(this);
    MapButton(_pauseButton.Get(), [self] {
        if (GameHud* hud = self.Get()) {
            hud->OnPauseButtonClicked();
        }
    }, false);
    MapButton(_fightButton.Get(), [self] {
        if (GameHud* hud = self.Get()) {
            hud->OnFightButtonClicked();
        }
    }, false);
    MapButton(_rotateButton.Get(), [self] {
        if (GameHud* hud = self.Get()) {
            hud->OnRotateButtonClicked();
        }
    }, false);
}

void GameHud::OnPauseButtonClicked() {
    ViewEventBus::Publish(EventRequestShowPopup(PopupType::LevelPausePopup));
}

void GameHud::OnFightButtonClicked() {
    ViewEventBus::Publish(EventFinishPreparationStage());
}

void GameHud::OnRotateButtonClicked() {
    ViewEventBus::Publish(EventRequestRotateActivationZone());
}

void GameHud::OnLevelIdChanged(const int32_t& id) {
    SetLabel(_levelNameText, fmt::format("Level {0}", id));
}

void GameHud::OnSubStageChanged(const SubStageName& stage) {
    SetLabel(_debugText, StageIdName(StageId{stage}));
    UpdateDestroyButton();
    // What the timer state shows depends on the sub-stage too, so a change of stage alone must
    // apply it again: entering battle hides the fight button even if the state is still
    // WaitingForBattle.
    ApplyTimerState(Get::LevelViewVars().PreparationTimerState.Value());
}

void GameHud::OnWaveChanged(const int32_t&) {}

void GameHud::OnFeatureChanged(const FeatureContentType&, const bool&) {}

void GameHud::UpdateDestroyButton() {
    // Starts false so that a feature missing from the dictionary counts as locked. The button
    // shows only when unlocked and outside battle.
    bool unlocked = false;
    Get::ViewVars().ActiveFeatures.TryGetValue(FeatureContentType::DestroyButton, unlocked);
    SetShown(_destroyBuildingButton, Get::LevelViewVars().CurrentSubStage.Value() != SubStageName::Battle && unlocked);
}

void GameHud::OnPreparationTimerStateChanged(const PreparationTimerState& state) {
    ApplyTimerState(state);
}

// Sets all five parts on each call, so nothing from the previous state lingers. In Preparation
// with WaitingForBattle the fight button and its hint show while the countdown and both drag hints
// hide; in another sub-stage all five hide.
void GameHud::ApplyTimerState(PreparationTimerState state) {
    const bool prep = Get::LevelViewVars().CurrentSubStage.Value() == SubStageName::Preparation;
    SetShown(_preparationTimerText, prep && state == PreparationTimerState::Running);
    SetShown(_fightButton, prep && state == PreparationTimerState::WaitingForBattle);
    SetShown(_waitForBattleHint, prep && state == PreparationTimerState::WaitingForBattle);
    SetShown(_dragBuildingHintText, prep && state == PreparationTimerState::WaitingForBuilding);
    SetShown(_dragZoneHintText, prep && state == PreparationTimerState::WaitingForWorkingBuilding);
}

void GameHud::OnPreparationTimerChanged(const int32_t& seconds) {
    SetLabel(_preparationTimerText,
             fmt::format("next enemy wave in <color=#FF6969><size=64>{0}</size></color> sec..", seconds));
    // The countdown's end offers the fight at once; outside preparation a timer of 0 offers nothing.
    if (seconds == 0 && Get::LevelViewVars().CurrentSubStage.Value() == SubStageName::Preparation) {
        // Overrides the two objects without changing the timer state; the next ApplyTimerState
        // call works them out from that state again.
        SetShown(_fightButton, true);
        SetShown(_preparationTimerText, false);
    }
}

void GameHud::OnNotEnoughResources(const EventActivateNotEnoughResourcesTooltip& event) {
    // An inactive event hides the tooltip whether or not a tutorial runs; an active one shows it
    // only while no tutorial is active.
    SetShown(_notEnoughResourcesTooltip, event.IsActive && !Get::IsAnyTutorialActive());
}

void GameHud::Restart(const engine::Ref<engine::SceneObject>& object) {
    engine::SceneObject* o = object.Get();
    if (!o) {
        return;
    }
    // Activating an object that is already active would change nothing, so a showing banner is
    // switched off first to be enabled afresh.
    if (o->ActiveSelf()) {
        o->SetActive(false);
    }
    o->SetActive(true);
}

void GameHud::HideLater(engine::Ref<engine::SceneObject> banner, engine::RoutineHandle& timer) {
    // An earlier timer must not cut a restarted banner short: shown at 0 s and again at 1 s, the
    // banner would vanish at 1.6 s instead of 2.6 s. The handle comes by reference so that each
    // banner keeps its own.
    if (timer.IsRunning()) {
        StopRoutine(timer);
    }
    if (banner && IsActiveAndEnabled()) {
        // Real time, as every interface animation: a paused level still sees its banner go.
        timer = StartRoutine(HideBannerAfter(std::move(banner), BannerSeconds));
    }
}

// Takes the Ref by value, so the suspended routine holds its own copy, and resolves it only after
// the wait, when the object may already be gone.
engine::Routine GameHud::HideBannerAfter(engine::Ref<engine::SceneObject> banner, float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    if (engine::SceneObject* object = banner.Get()) {
        object->SetActive(false);
    }
}

void GameHud::ShowNewWaveAnimation() {
    Restart(_newWaveAnimation);
    HideLater(_newWaveAnimation, _newWaveTimer);
}

void GameHud::ShowBattleBeginsAnimation() {
    Restart(_battleBeginObject);
    HideLater(_battleBeginObject, _battleBeginTimer);
}

// Each call replaces the selection instead of adding to it. With flags A and B given, an entry of
// type A shows, while one that needs A and C hides.
void GameHud::EnableTutorialContent(TutorHudContentType types) {
    for (const TutorialHudContentDictionary& entry : _tutorHudContent) {
        SetShown(entry.Content, HasAllFlags(types, entry.Type));
    }
}

void GameHud::SetTutorialBlockerActive(bool active) {
    SetShown(_tutorialBlocker, active);
}

void GameHud::Fields(engine::FieldVisitor& visitor) {
    AbstractPopupBase::Fields(visitor);
    visitor.Field("_debugText", _debugText);
    visitor.Field("_pauseButton", _pauseButton);
    visitor.Field("_levelNameText", _levelNameText);
    visitor.Field("_preparationTimerText", _preparationTimerText);
    visitor.Field("_dragBuildingHintText", _dragBuildingHintText);
    visitor.Field("_dragZoneHintText", _dragZoneHintText);
    visitor.Field("_waitForBattleHint", _waitForBattleHint);
    visitor.Field("_newWaveAnimation", _newWaveAnimation);
    visitor.Field("_hudBottomPanelAnimation", _hudBottomPanelAnimation);
    visitor.Field("_flyTargets", _flyTargets);
    visitor.Field("_buildingInfoTooltip", _buildingInfoTooltip);
    visitor.Field("_notEnoughResourcesTooltip", _notEnoughResourcesTooltip);
    visitor.Field("_vuziAvata", _vuziAvata);
    visitor.Field("_destroyBuildingButton", _destroyBuildingButton);
    visitor.Field("_battleBeginObject", _battleBeginObject);
    visitor.Field("_gridCenter", _gridCenter);
    visitor.Field("_fightButton", _fightButton);
    visitor.Field("_rotateButton", _rotateButton);
    visitor.Field("_buildingCardsPanel", _buildingCardsPanel);
    visitor.Field("_tutorialBlocker", _tutorialBlocker);
    visitor.Field("_tutorHudContent", _tutorHudContent);
}

}  // namespace game
