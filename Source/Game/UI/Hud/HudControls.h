#pragma once

#include <optional>

#include "Engine/Core/Math/Quaternion.h"
#include "Engine/Core/Math/Vector2.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventHandlers.h"
#include "Source/GameStageSystem/SubStageName.h"

namespace engine {
class Camera;
}

namespace game {

// The level HUD's bottom panel, which slides between its preparation and battle places, and the level
// camera's framing that goes with it: the grid is shown at the screen height of the focus marker, which
// rides with the panel in battle. Moves take GameplaySettings' BattleCameraMoveDuration and
// BattleCameraMoveEase: the panel's on real time, as every interface tween, the camera's on game time.
class HudBottomPanelAnimation : public engine::Component {
public:
    // Preparation and the power-up shop begin: the panel slides home, the cards show at once.
    void MoveToDefaultPosition();
    // The battle begins: the panel slides to its battle place, the cards hide at once.
    void MoveToBattlePosition();
    void SetBattleState();
    void SetDefaultState();
    void SetCardsHolderActive(bool active);
    // Level load and resume: the camera is placed at once so that the world point shows for the stage.
    void SetCameraPosition(SubStageName stage, engine::Vector3 worldPoint);
    // Preparation, battle and power-up shop begin: the same place, reached by a tween.
    void MoveCameraToStage(SubStageName stage, engine::Vector3 worldPoint);
    // The focus marker's world point, raised or lowered by the panel's move in battle.
    engine::Vector3 GetCameraCenterPositionForStage(SubStageName stage) const;
    // The camera z that puts the world point at the focus point's screen height.
    float ComputeCameraZ(engine::Vector3 focus, engine::Vector3 worldPoint) const;
    // The scene's main camera; nullptr when there is none.
    engine::Camera* Camera() const;

    engine::Vector3 DefaultPosition() const { return _defaultPosition; }
    engine::Vector3 BattlePosition() const { return _battlePosition; }
    engine::RectTransform* Panel() const { return _rectTransform.Get(); }

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    // A new screen size (a resized window) frames the last framed stage again, once the interface has been
    // laid out for it.
    void LateUpdate() override;

private:
    float MoveDuration() const;
    engine::Ease MoveEase() const;
    void MovePanel(engine::Vector3 target);
    float FramedCameraZ(SubStageName stage, engine::Vector3 worldPoint);

    engine::Ref<engine::RectTransform> _cameraFocus;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Vector3 _defaultPosition;
    engine::Vector3 _battlePosition;
    engine::Ref<engine::SceneObject> _cadsHolder;
    engine::Tween _panelTween;
    engine::Tween _cameraTween;
    // The last framing asked for, and the screen it was made for.
    std::optional<SubStageName> _framedStage;
    engine::Vector3 _framedPoint;
    engine::Vector2 _framedScreen;
    bool _reframePending = false;
};

// The king's avatar: it leans while the activation zone is dragged and its eyes follow the zone.
class VuziAvatar : public engine::Component {
public:
    void SetDrag(bool isDragging);
    // The zone's world point; the eyes turn towards it on the screen.
    void LookAt(engine::Vector3 worldPoint);

    void Fields(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::RectTransform> _rotateRoot;
    float _onDragRotationAngle = 0;
    engine::Ref<engine::RectTransform> _eyeSight;
};

// Doubles the game speed while held, and only in preparation; leaving preparation restores normal speed.
// The press and release come from the pointer on its own object (a hit area over _buttonObject, which is
// hidden outside preparation); OnSpeedUpStart and OnSpeedUpEnd may also be bound by name.
class SpeedUpButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    void OnSpeedUpStart();
    void OnSpeedUpEnd();
    bool IsActive() const { return _isActive; }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSubStageChanged(const SubStageName& stage);

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _buttonObject;
    engine::Ref<engine::SceneObject> _activeVFX;
    bool _isActive = false;
    // Only a speed-up this button started is undone: the time scale is otherwise the pauses' to set.
    bool _speeding = false;
};

// A glow shown during battle.
class FightGlowWidget : public engine::Component {
public:
    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSubStageChanged(const SubStageName& stage);

    engine::Ref<engine::SceneObject> _glow;
};

}  // namespace game
