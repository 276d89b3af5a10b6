#pragma once

#include "Engine/Core/Math/Plane.h"
#include "Engine/Core/Math/Vector2.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Ref.h"
#include "Source/Core/Singletons/MonoSingleton.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

class InputService;
class LevelView;

// The level camera. It looks down onto the ground plane y = 0 with the screen's vertical along world z. A
// one-finger (or mouse) drag moves its target along z so that the ground point under the finger stays under
// it; the camera eases towards the target with a critically damped spring whose smoothing time grows with
// the speed, slides on a little after a fast release, and never leaves the band of z that the level's corner
// markers allow for the part of the ground the screen shows. It holds still while input is locked and while
// an item is being dragged.
//
// One owner of the camera's place at a time: the level HUD frames the level between preparation and battle by
// placing or tweening the camera itself. Whenever the camera stands elsewhere than where this component left
// it, that place becomes the target (the spring at rest), so the view never springs back to an older target;
// a drag then starts from the framing. A framing outside the band is said once per band, and drags may bring
// the target towards the band but never make it jump there.
class GameCamera : public MonoSingleton<GameCamera> {
public:
    // The camera that is moved; the one on this object when none is set.
    engine::Ref<engine::Camera> Camera;
    float DefaultDampSmoothTime = 0.2f;
    float SuccessiveVelocityMult = 0.2f;
    float SuccessiveVelocityThreshold = 1;
    float SmoothTimeVelocityDependenceModif = 15;
    float SmoothTimeVelocityDependenceClamp = 0.5f;
    // An orthographic camera frames the level's width, so the height it shows follows the screen's aspect.
    bool FitLevelWidth = true;

    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& visitor) override;

    // When the node's z is at least 0.5 from the target's: the target moves over the node (its x, its z
    // clamped to the band), keeping its height.
    void CenterCameraOnTransform(const engine::Transform& target);
    // The same at once, whatever the distance, with the spring at rest.
    void CenterCameraOnTransformImmediately(const engine::Transform& target);
    // Moves the target along z by the delta's z, within the band.
    void AddDelta(engine::Vector3 delta);
    // The ground point under the screen position; zero when the ray misses the ground.
    engine::Vector3 PlanePosition(engine::Vector2 screenPosition) const;
    // The ground point under the previous pointer position minus the one under this one; zero when either
    // misses or the two positions are the same.
    engine::Vector3 PlanePositionDelta(engine::Vector3 screenPosition) const;
    // After a release faster than SuccessiveVelocityThreshold: the target slides on by a share of the
    // velocity.
    void TrySuccessiveVelocity();

    // Takes the band from the level's corner markers and the screen, when either changed.
    void RefreshBand();
    float BottomZ() const { return _bottomY; }
    float TopZ() const { return _topY; }
    bool HasBand() const { return _hasBand; }
    engine::Vector3 TargetPoint() const { return _currentTargetPoint; }
    engine::Vector3 DampVelocity() const { return _currentDampVelocity; }
    float DampSmoothTime() const { return _currentDampSmoothTime; }

    // One step of a critically damped spring from current towards target over dt seconds, with no speed
    // limit.
    static engine::Vector3 SmoothDamp(engine::Vector3 current, engine::Vector3 target,
                                      engine::Vector3& velocity, float smoothTime, float dt);

protected:
    void Init() override;

private:
    engine::Camera* GetCamera() const;
    float ClampHeight(float z) const;
    // Clamps a move of the target's z from where it is: a target outside the band may come towards it.
    float ClampMove(float from, float to) const;
    // Takes the camera's place as the target when someone else moved it.
    void FollowOutsidePlacement(const engine::Transform& placement);
    void ReadTouchInput();
    void ReadMouseInput();
    void MoveCamera(engine::Camera& camera);
    bool RayHitsPlane(engine::Vector3 screenPosition, engine::Vector3& point) const;
    bool IsItemDragged() const;

    InputService* _inputService = nullptr;
    // The band of the target's z (the screen's vertical), highest and lowest.
    float _topY = 0;
    float _bottomY = 0;
    bool _hasBand = false;
    engine::Plane _plane;
    engine::Vector3 _currentTargetPoint;
    engine::Vector3 _prevCursorPos;
    bool _prevIsFocused = false;
    engine::Vector3 _currentDampVelocity;
    float _currentDampSmoothTime = 0.2f;
    int _prevTouchCount = 0;
    // Where this component last left the camera.
    engine::Vector3 _placedPosition;
    bool _outsideBandSaid = false;
    // What the band was taken from.
    engine::Ref<LevelView> _bandLevel;
    engine::Vector2 _bandScreen;
};

}  // namespace game
