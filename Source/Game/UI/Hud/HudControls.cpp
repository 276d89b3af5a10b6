/*
 * Slides the HUD's bottom panel and frames the level camera for preparation and battle, turns the
 * avatar's eyes towards a world point, and runs two widgets that follow the current sub-stage. A
 * panel call kills the running tween, sets or tweens to the new place and switches the cards
 * holder at once. Camera calls go through FramedCameraZ, which remembers what was framed so that
 * LateUpdate can repeat it after a resize. SpeedUpButton and FightGlowWidget listen to
 * LevelViewVars.CurrentSubStage between OnEnable and OnDisable, and the button also keeps a flag
 * for the time scale it has raised.
 */
#include "Source/Game/UI/Hud/HudControls.h"

#include <cmath>
#include <numbers>

#include "Engine/Input/Screen.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/UiMethods.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Levels/GameCamera.h"
#include "Source/Settings/GameplaySettings.h"
#include "Source/Settings/SettingsLinker.h"

namespace game {

ZK_REGISTER_COMPONENT(HudBottomPanelAnimation);
ZK_REGISTER_COMPONENT(VuziAvatar);
ZK_REGISTER_COMPONENT(SpeedUpButton);
ZK_REGISTER_COMPONENT(FightGlowWidget);
ZK_UI_METHOD(SpeedUpButton, OnSpeedUpStart);
ZK_UI_METHOD(SpeedUpButton, OnSpeedUpEnd);

// ---- the bottom panel and the camera

float HudBottomPanelAnimation::MoveDuration() const {
    // Without linked settings the value comes from a default-built GameplaySettings, so a move
    // still has a duration.
    engine::Ref<GameplaySettings> settings = Get::Settings().GameplaySettings();
    return settings ? settings->BattleCameraMoveDuration : GameplaySettings().BattleCameraMoveDuration;
}

engine::Ease HudBottomPanelAnimation::MoveEase() const {
    engine::Ref<GameplaySettings> settings = Get::Settings().GameplaySettings();
    return settings ? settings->BattleCameraMoveEase : GameplaySettings().BattleCameraMoveEase;
}

void HudBottomPanelAnimation::MovePanel(engine::Vector3 target) {
    engine::RectTransform* panel = _rectTransform.Get();
    if (!panel) {
        return;
    }
    // A tween still running would keep writing the same anchored position, so it goes before the
    // new one starts.
    _panelTween.Kill();
    // An interface move: it plays on real time, also while the level is paused.
    _panelTween = engine::Tweens::AnchorPos3D(*panel, target, MoveDuration());
    _panelTween.SetEase(MoveEase()).SetUpdate(true).SetTarget(panel);
}

void HudBottomPanelAnimation::MoveToDefaultPosition() {
    // MovePanel returns early when no panel is linked; the cards are switched all the same.
    MovePanel(_defaultPosition);
    SetCardsHolderActive(true);
}

void HudBottomPanelAnimation::MoveToBattlePosition() {
    MovePanel(_battlePosition);
    SetCardsHolderActive(false);
}

void HudBottomPanelAnimation::SetBattleState() {
    // Killed first: left running, the tween would pull the panel away from the place set below.
    _panelTween.Kill();
    if (engine::RectTransform* panel = _rectTransform.Get()) {
        panel->SetAnchoredPosition3D(_battlePosition);
    }
    SetCardsHolderActive(false);
}

void HudBottomPanelAnimation::SetDefaultState() {
    _panelTween.Kill();
    if (engine::RectTransform* panel = _rectTransform.Get()) {
        panel->SetAnchoredPosition3D(_defaultPosition);
    }
    SetCardsHolderActive(true);
}

void HudBottomPanelAnimation::SetCardsHolderActive(bool active) {
    if (engine::SceneObject* holder = _cadsHolder.Get()) {
        holder->SetActive(active);
    }
}

engine::Camera* HudBottomPanelAnimation::Camera() const {
    return engine::Camera::Main();
}

engine::Vector3 HudBottomPanelAnimation::GetCameraCenterPositionForStage(SubStageName stage) const {
    // A missing marker gives the zero point, which ComputeCameraZ reads as the bottom edge of the
    // screen.
    engine::RectTransform* focus = _cameraFocus.Get();
    engine::Vector3 p = focus ? focus->Position() : engine::Vector3{};
    if (stage == SubStageName::Battle) {
        // The shift is the whole travel between the two set places: with a default y of 0 and a
        // battle y of -300, the focus lies 300 lower in battle.
        p.y += _battlePosition.y - _defaultPosition.y;
    }
    return p;
}

float HudBottomPanelAnimation::ComputeCameraZ(engine::Vector3 focus, engine::Vector3 worldPoint) const {
    // The level camera sizes itself to the level and the screen: the framing needs the size it will have.
    if (GameCamera::HasInstance()) {
        GameCamera::Instance()->RefreshBand();
    }
    engine::Camera* camera = Camera();
    // With no camera the size is 0, and the result is the point's own z.
    const float size = camera ? camera->OrthographicSize : 0.0f;
    const float height = static_cast<float>(engine::Screen::Height());
    // A screen without height would make the division below meaningless.
    if (height <= 0) {
        return worldPoint.z;
    }
    // focus.y / height is the focus's share of the screen height, and 2 * size is the world height
    // an orthographic view covers. With height 1000, focus.y 600 and size 10, the focus is 0.1 of
    // the view above the centre, so the camera's z is 2 less than the point's.
    return worldPoint.z - (focus.y / height - 0.5f) * 2.0f * size;
}

float HudBottomPanelAnimation::FramedCameraZ(SubStageName stage, engine::Vector3 worldPoint) {
    // SetCameraPosition and MoveCameraToStage both pass here, so the latest request is the one a
    // resize repeats. A pending reframe is dropped because this framing already uses the current
    // screen.
    _framedStage = stage;
    _framedPoint = worldPoint;
    _framedScreen = engine::Screen::Size();
    _reframePending = false;
    return ComputeCameraZ(GetCameraCenterPositionForStage(stage), worldPoint);
}

void HudBottomPanelAnimation::SetCameraPosition(SubStageName stage, engine::Vector3 worldPoint) {
    engine::Camera* camera = Camera();
    if (!camera) {
        return;
    }
    // A move in progress would overwrite the z set here.
    _cameraTween.Kill();
    engine::Transform& t = camera->GetTransform();
    engine::Vector3 p = t.Position();
    p.z = FramedCameraZ(stage, worldPoint);
    t.SetPosition(p);
}

void HudBottomPanelAnimation::MoveCameraToStage(SubStageName stage, engine::Vector3 worldPoint) {
    engine::Camera* camera = Camera();
    if (!camera) {
        return;
    }
    engine::Transform& t = camera->GetTransform();
    // Only z is replaced: x and y keep the values the camera has when the move starts.
    engine::Vector3 target = t.Position();
    target.z = FramedCameraZ(stage, worldPoint);
    _cameraTween.Kill();
    _cameraTween = engine::Tweens::Move(t, target, MoveDuration());
    _cameraTween.SetEase(MoveEase());
}

void HudBottomPanelAnimation::LateUpdate() {
    if (!_framedStage) {
        return;
    }
    const engine::Vector2 screen = engine::Screen::Size();
    if (screen != _framedScreen) {
        // The interface adapts to the new size at this frame's layout: frame again in the next one.
        _framedScreen = screen;
        // While a window is being dragged the size can differ frame after frame; each change puts
        // the reframe off again, until one frame passes without a change.
        _reframePending = true;
        return;
    }
    // The flag is cleared in FramedCameraZ, so this runs once. With no camera SetCameraPosition
    // returns before that, and the next frame tries again. A camera move in progress is cut short
    // and lands on its goal at once.
    if (_reframePending) {
        SetCameraPosition(*_framedStage, _framedPoint);
    }
}

void HudBottomPanelAnimation::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_cameraFocus", _cameraFocus);
    visitor.Field("_rectTransform", _rectTransform);
    visitor.Field("_defaultPosition", _defaultPosition);
    visitor.Field("_battlePosition", _battlePosition);
    visitor.Field("_cadsHolder", _cadsHolder);
}

// ---- the king's avatar

void VuziAvatar::SetDrag(bool isDragging) {
    if (engine::RectTransform* root = _rotateRoot.Get()) {
        // Both angles are absolute, so repeated calls do not add up.
        root->SetLocalRotation(isDragging ? engine::Quaternion::Euler(0, 0, _onDragRotationAngle)
                                          : engine::Quaternion::Euler(0, 0, 0));
    }
    if (engine::RectTransform* eyes = _eyeSight.Get()) {
        eyes->GetSceneObject().SetActive(isDragging);
    }
}

void VuziAvatar::LookAt(engine::Vector3 worldPoint) {
    engine::RectTransform* eyes = _eyeSight.Get();
    engine::Camera* camera = engine::Camera::Main();
    if (!eyes || !camera) {
        return;
    }
    // The angle needs both points in one space: the world point is projected to the screen, and
    // the eyes' position is used as screen coordinates as it stands.
    const engine::Vector3 s = camera->WorldToScreenPoint(worldPoint);
    const engine::Vector3 e = eyes->Position();
    // atan2 covers the full circle: a point 100 to the right and 100 above the eyes gives 45
    // degrees, one straight to the left 180.
    const float angle = std::atan2(s.y - e.y, s.x - e.x) * 180.0f / std::numbers::pi_v<float>;
    eyes->SetLocalRotation(engine::Quaternion::Euler(0, 0, angle));
}

void VuziAvatar::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_rotateRoot", _rotateRoot);
    visitor.Field("_onDragRotationAngle", _onDragRotationAngle);
    visitor.Field("_eyeSight", _eyeSight);
}

// ---- speed-up

void SpeedUpButton::OnEnable() {
    Get::LevelViewVars().CurrentSubStage.AddListener(Action<const SubStageName&>::Bind<&SpeedUpButton::OnSubStageChanged>(this),
                                                     true);
}

void SpeedUpButton::OnDisable() {
    // No token is kept from AddListener, so removal must bind the same method to the same object.
    Get::LevelViewVars().CurrentSubStage.RemoveListener(
        Action<const SubStageName&>::Bind<&SpeedUpButton::OnSubStageChanged>(this));
}

void SpeedUpButton::OnSubStageChanged(const SubStageName& stage) {
    _isActive = stage == SubStageName::Preparation;
    if (engine::Button* button = _button.Get()) {
        button->SetInteractable(_isActive);
    }
    if (engine::SceneObject* object = _buttonObject.Get()) {
        object->SetActive(_isActive);
    }
    if (!_isActive) {
        // This can happen while the button is still held: the speed is restored here, and the
        // later release finds _speeding false and leaves the time scale alone.
        if (_speeding) {
            engine::Time::SetTimeScale(1);
            _speeding = false;
        }
        if (engine::SceneObject* vfx = _activeVFX.Get()) {
            vfx->SetActive(false);
        }
    }
}

void SpeedUpButton::OnSpeedUpStart() {
    if (!_isActive) {
        return;
    }
    // The scale is set, not multiplied, so a second start without an end still gives 2.
    engine::Time::SetTimeScale(2);
    _speeding = true;
    if (engine::SceneObject* vfx = _activeVFX.Get()) {
        vfx->SetActive(true);
    }
}

void SpeedUpButton::OnSpeedUpEnd() {
    // A release with no speed-up behind it, such as after a press outside preparation, must not
    // write the time scale, which something else may have set.
    if (!_speeding) {
        return;
    }
    engine::Time::SetTimeScale(1);
    _speeding = false;
    if (engine::SceneObject* vfx = _activeVFX.Get()) {
        vfx->SetActive(false);
    }
}

void SpeedUpButton::OnPointerDown(engine::PointerEventData&) {
    OnSpeedUpStart();
}

void SpeedUpButton::OnPointerUp(engine::PointerEventData&) {
    OnSpeedUpEnd();
}

void SpeedUpButton::Fields(engine::FieldVisitor& visitor) {
    // _isActive and _speeding are left out: they are running state, set by the sub-stage and the
    // press.
    visitor.Field("_button", _button);
    visitor.Field("_buttonObject", _buttonObject);
    visitor.Field("_activeVFX", _activeVFX);
}

// ---- battle glow

void FightGlowWidget::OnEnable() {
    Get::LevelViewVars().CurrentSubStage.AddListener(
        Action<const SubStageName&>::Bind<&FightGlowWidget::OnSubStageChanged>(this), true);
}

void FightGlowWidget::OnDisable() {
    Get::LevelViewVars().CurrentSubStage.RemoveListener(
        Action<const SubStageName&>::Bind<&FightGlowWidget::OnSubStageChanged>(this));
}

void FightGlowWidget::OnSubStageChanged(const SubStageName& stage) {
    if (engine::SceneObject* glow = _glow.Get()) {
        // Any sub-stage other than Battle hides the glow, so a new stage needs no case here.
        glow->SetActive(stage == SubStageName::Battle);
    }
}

void FightGlowWidget::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_glow", _glow);
}

}  // namespace game
