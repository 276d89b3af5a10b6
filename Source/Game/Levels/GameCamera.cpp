/*
 * Eases the level camera towards a target point that drags, slides and centring calls move. Each
 * Update refreshes the z band, adopts a placement made elsewhere, reads the pointer, takes one
 * spring step and derives the next smoothing time from the resulting speed. Pointer positions
 * become ground points through rays onto _plane, and the difference between two of them shifts the
 * target. _placedPosition remembers the last place written here, so code in this class that moves
 * the camera must update it too.
 */
#include "Source/Game/Levels/GameCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "Engine/Application/Application.h"
#include "Engine/Core/Math/Mathf.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Source/Audio/AudioCameraProjectionUtil.h"
#include "Source/Game/Get.h"
#include "Source/Game/Input/InputService.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Levels/LevelView.h"
#include "Source/Game/Logic/Drag/DragManager.h"

namespace game {

ZK_REGISTER_COMPONENT(GameCamera);

namespace {

// Two screen positions closer than this (squared) are the same position.
constexpr float SamePositionSqr = 9.9999994e-11f;
constexpr float CenterThreshold = 0.5f;

// Compares squared lengths to spare a root; the limit amounts to a distance of about 0.00001.
bool Same(engine::Vector3 a, engine::Vector3 b) {
    return (a - b).SqrMagnitude() < SamePositionSqr;
}

}  // namespace

void GameCamera::Init() {
    engine::Camera* camera = GetCamera();
    // The plane passes through the world origin and takes its normal from the camera's facing at
    // this moment; turning the camera later does not update it.
    const engine::Transform& placement = camera ? camera->GetTransform() : GetTransform();
    // The ground the camera looks down onto.
    _plane = engine::Plane(placement.Forward(), engine::Vector3::Zero());
    // Target and last place both start on the camera, so the first frame neither moves it nor sees
    // an outside placement.
    _currentTargetPoint = placement.Position();
    _placedPosition = _currentTargetPoint;
    _currentDampSmoothTime = DefaultDampSmoothTime;
    // The lookup captures nothing and finds the instance on each call, so it answers null without
    // a camera instead of keeping an old pointer.
    AudioCameraProjectionUtil::SetGameCameraLookup([]() -> const engine::Transform* {
        const GameCamera* instance = GameCamera::HasInstance() ? GameCamera::Instance() : nullptr;
        const engine::Camera* camera = instance ? instance->GetCamera() : nullptr;
        return camera ? &camera->GetTransform() : nullptr;
    });
}

void GameCamera::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("Camera", Camera);
    visitor.Field("DefaultDampSmoothTime", DefaultDampSmoothTime);
    visitor.Field("SuccessiveVelocityMult", SuccessiveVelocityMult);
    visitor.Field("SuccessiveVelocityThreshold", SuccessiveVelocityThreshold);
    visitor.Field("SmoothTimeVelocityDependenceModif", SmoothTimeVelocityDependenceModif);
    visitor.Field("SmoothTimeVelocityDependenceClamp", SmoothTimeVelocityDependenceClamp);
    visitor.Field("FitLevelWidth", FitLevelWidth);
}

void GameCamera::Start() {
    // Until this is set, Update treats input as locked.
    _inputService = Get::Service<InputService>();
    RefreshBand();
}

engine::Camera* GameCamera::GetCamera() const {
    if (engine::Camera* camera = Camera.Get()) {
        return camera;
    }
    return GetComponent<engine::Camera>();
}

float GameCamera::ClampHeight(float z) const {
    if (!_hasBand) {
        return z;
    }
    return z < _bottomY ? _bottomY : (z > _topY ? _topY : z);
}

float GameCamera::ClampMove(float from, float to) const {
    if (!_hasBand) {
        return to;
    }
    // The band is stretched to include the starting point. With a band of [2, 8] and a target at
    // 10, a move to 11 stays at 10 while a move to 9 is accepted; a plain clamp would jump to 8.
    const float bottom = std::min(_bottomY, from);
    const float top = std::max(_topY, from);
    return to < bottom ? bottom : (to > top ? top : to);
}

void GameCamera::FollowOutsidePlacement(const engine::Transform& placement) {
    const engine::Vector3 at = placement.Position();
    if (Same(at, _placedPosition)) {
        return;
    }
    _currentTargetPoint = at;
    // Speed left from the earlier move would otherwise carry the camera away from the place it was
    // just given.
    _currentDampVelocity = engine::Vector3::Zero();
    _placedPosition = at;
    constexpr float Slack = 1e-3f;
    // The slack keeps rounding at the band's edge from being reported. RefreshBand clears the flag
    // when it takes a new band.
    if (_hasBand && !_outsideBandSaid && (at.z < _bottomY - Slack || at.z > _topY + Slack)) {
        _outsideBandSaid = true;
        engine::Log::Warning(fmt::format(
            "The camera was placed at z {:.2f}, outside the level's camera band [{:.2f}, {:.2f}]: the level's "
            "corner markers leave too little room for the HUD's framing",
            at.z, _bottomY, _topY));
    }
}

void GameCamera::RefreshBand() {
    engine::Camera* camera = GetCamera();
    const LevelViewVars& level = Get::LevelViewVars();
    const LevelView* view = level.LevelView.Get();
    const engine::Vector2 screen = engine::Screen::Size();
    // Lets Update call this every frame at little cost. A level without a usable camera or markers
    // leaves _hasBand false and is tried again on each call; with no level there is nothing to
    // retry.
    if (view == _bandLevel.Get() && screen == _bandScreen && (_hasBand || !view)) {
        return;
    }
    _bandLevel = level.LevelView;
    _bandScreen = screen;
    const engine::SceneObject* bottomLeft = view ? view->BottomLeftEdge.Get() : nullptr;
    const engine::SceneObject* topRight = view ? view->TopRightEdge.Get() : nullptr;
    if (!camera || !bottomLeft || !topRight) {
        _hasBand = false;
        return;
    }
    const engine::Vector3 a = bottomLeft->GetTransform().Position();
    const engine::Vector3 b = topRight->GetTransform().Position();
    const float aspect = camera->Aspect();
    if (camera->Orthographic && FitLevelWidth && aspect > 0 && std::fabs(b.x - a.x) > 0) {
        // The orthographic size is half the height shown. Markers 9 apart in x with an aspect of
        // 0.5625 give 9 / 2 / 0.5625 = 8. It has to be set before halfView reads it below.
        camera->OrthographicSize = std::fabs(b.x - a.x) / 2 / aspect;
    }
    // Half the height of the ground the screen shows.
    const float height = camera->GetTransform().Position().y;
    // In perspective, a camera 10 above the ground with a 90 degree field of view shows 10 *
    // tan(45) = 10 to each side of its centre.
    const float halfView =
        camera->Orthographic
            ? camera->OrthographicSize
            : std::fabs(height) * std::tan(camera->FieldOfView * 0.5f * engine::Mathf::Deg2Rad);
    // The markers bound what may be seen, so the centre stays half a view inside them: markers at
    // z -20 and 20 with a half view of 8 give the band [-12, 12].
    _bottomY = std::min(a.z, b.z) + halfView;
    _topY = std::max(a.z, b.z) - halfView;
    if (_bottomY > _topY) {
        // A level shorter than the view: it stays centred.
        _bottomY = _topY = (a.z + b.z) / 2;
    }
    _hasBand = true;
    _outsideBandSaid = false;
    // Just the target is pulled in; the camera itself eases over in MoveCamera.
    _currentTargetPoint.z = ClampHeight(_currentTargetPoint.z);
}

bool GameCamera::IsItemDragged() const {
    const DragManager* drag = Get::LevelViewVars().DragManager.get();
    return drag && drag->HeldItem() != nullptr;
}

void GameCamera::Update() {
    engine::Camera* camera = GetCamera();
    if (!camera) {
        return;
    }
    RefreshBand();
    // Comes after RefreshBand, so an outside placement replaces even a target that was just
    // clamped, and the warning compares it with the current band.
    FollowOutsidePlacement(camera->GetTransform());
    if (!_inputService || _inputService->IsInputLocked()) {
        // The target stays pinned to the camera, so unlocking does not start a move towards an
        // older target.
        _currentTargetPoint = camera->GetTransform().Position();
        return;
    }
    if (IsItemDragged()) {
        // The finger moves the item, not the view; the pointer is followed so that no jump comes after.
        _prevCursorPos = engine::Input::TouchCount() == 1
                             ? engine::Vector3::FromXY(engine::Input::GetTouch(0).Position)
                             : engine::Input::MousePosition();
        _prevTouchCount = engine::Input::TouchCount();
        const engine::Application* app = engine::Application::Current();
        _prevIsFocused = app ? app->IsFocused() : true;
    } else if (engine::Input::IsTouchDevice()) {
        ReadTouchInput();
    } else {
        ReadMouseInput();
    }
    // Also runs while an item is dragged: the finger no longer shifts the target, but a move
    // already under way still eases out.
    MoveCamera(*camera);
    const float speed = _currentDampVelocity.Magnitude();
    // With the defaults, speeds up to 30 give the full reduction of 0.5 and a smoothing time of
    // 0.1; a speed of 60 gives 15 / 60 = 0.25 and a time of 0.15. Zero speed is handled apart to
    // avoid the division.
    const float reduction =
        speed > 0 ? std::min(SmoothTimeVelocityDependenceModif / speed, SmoothTimeVelocityDependenceClamp)
                  : SmoothTimeVelocityDependenceClamp;
    _currentDampSmoothTime = DefaultDampSmoothTime * (1 - reduction);
}

void GameCamera::ReadTouchInput() {
    const int touches = engine::Input::TouchCount();
    if (touches == 1) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        const engine::Vector3 p = engine::Vector3::FromXY(touch.Position);
        // When a finger lands, the stored position still belongs to an earlier touch. That frame
        // is not a Moved one, so it just stores the new position, and the drag is measured from
        // there.
        if (touch.Phase == engine::TouchPhase::Moved && !Same(p, _prevCursorPos)) {
            _currentTargetPoint.z =
                ClampMove(_currentTargetPoint.z, _currentTargetPoint.z + PlanePositionDelta(p).z);
        }
        _prevCursorPos = p;
    }
    // A release is the count falling to zero; going from two fingers to one starts no slide.
    if (touches == 0 && _prevTouchCount > 0) {
        TrySuccessiveVelocity();
    }
    _prevTouchCount = touches;
}

void GameCamera::ReadMouseInput() {
    const engine::Vector3 mouse = engine::Input::MousePosition();
    const engine::Application* app = engine::Application::Current();
    const bool focused = app ? app->IsFocused() : true;
    if (engine::Input::GetMouseButton(0)) {
        // A drag across a change of focus adds no jump.
        if (focused != _prevIsFocused) {
            _prevCursorPos = mouse;
        }
        const engine::Vector3 delta = PlanePositionDelta(mouse);
        if (!Same(mouse, _prevCursorPos)) {
            _currentTargetPoint.z = ClampMove(_currentTargetPoint.z, _currentTargetPoint.z + delta.z);
        }
    }
    // A pointer that stood still in the release frame starts no slide, even if the camera is still
    // easing.
    if (engine::Input::GetMouseButtonUp(0) && !Same(mouse, _prevCursorPos)) {
        TrySuccessiveVelocity();
    }
    // Stored with the button up as well, so a new press does not measure from the end of the last
    // drag.
    _prevCursorPos = mouse;
    _prevIsFocused = focused;
}

void GameCamera::MoveCamera(engine::Camera& camera) {
    const float dt = engine::Time::DeltaTime();
    // With no time passed there is nothing to ease, and SmoothDamp may divide by dt.
    if (!(dt > 0)) {
        return;
    }
    engine::Transform& t = camera.GetTransform();
    t.SetPosition(
        SmoothDamp(t.Position(), _currentTargetPoint, _currentDampVelocity, _currentDampSmoothTime, dt));
    _placedPosition = t.Position();
}

engine::Vector3 GameCamera::SmoothDamp(engine::Vector3 current, engine::Vector3 target,
                                       engine::Vector3& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite for a smoothing time of zero.
    const float s = std::max(0.0001f, smoothTime);
    const float omega = 2 / s;
    const float x = omega * dt;
    const float k = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const engine::Vector3 change = current - target;
    const engine::Vector3 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * k;
    engine::Vector3 next = target + (change + temp) * k;
    // Past the target: stop on it.
    if (engine::Vector3::Dot(target - current, next - target) > 0) {
        next = target;
        // next already equals target here, so the velocity becomes zero and the spring rests.
        velocity = (next - target) / dt;
    }
    return next;
}

bool GameCamera::RayHitsPlane(engine::Vector3 screenPosition, engine::Vector3& point) const {
    const engine::Camera* camera = GetCamera();
    if (!camera) {
        return false;
    }
    const engine::Ray ray = camera->ScreenPointToRay(screenPosition);
    const float d = engine::Vector3::Dot(ray.direction, _plane.normal);
    // A ray parallel to the plane has d = 0 and no single meeting point; leaving here avoids
    // dividing by it.
    if (std::fabs(d) < std::max(1e-6f * std::fabs(d), 8 * std::numeric_limits<float>::denorm_min())) {
        return false;
    }
    // Solves dot(origin + direction * t, normal) + plane distance = 0 for t. A negative t would
    // lie behind the ray's start and counts as a miss.
    const float distance = (-engine::Vector3::Dot(ray.origin, _plane.normal) - _plane.distance) / d;
    if (!(distance > 0)) {
        return false;
    }
    point = ray.GetPoint(distance);
    return true;
}

engine::Vector3 GameCamera::PlanePosition(engine::Vector2 screenPosition) const {
    engine::Vector3 point;
    return RayHitsPlane(engine::Vector3::FromXY(screenPosition), point) ? point : engine::Vector3::Zero();
}

engine::Vector3 GameCamera::PlanePositionDelta(engine::Vector3 screenPosition) const {
    if (Same(screenPosition, _prevCursorPos)) {
        return engine::Vector3::Zero();
    }
    engine::Vector3 previous;
    engine::Vector3 now;
    if (!RayHitsPlane(_prevCursorPos, previous) || !RayHitsPlane(screenPosition, now)) {
        return engine::Vector3::Zero();
    }
    // Previous minus now, because the camera moves against the finger: a ground point going from z
    // 3 to 5 gives -2. Both rays use the camera's present place, so its own motion since the last
    // frame does not enter.
    return previous - now;
}

void GameCamera::TrySuccessiveVelocity() {
    if (!(_currentDampVelocity.Magnitude() > SuccessiveVelocityThreshold)) {
        return;
    }
    // At the default share of 0.2, a speed of 10 moves the target on by 2 units. The band limits z
    // alone, so x and y are added as they are.
    const engine::Vector3 slide = _currentDampVelocity * SuccessiveVelocityMult;
    _currentTargetPoint.x += slide.x;
    _currentTargetPoint.y += slide.y;
    _currentTargetPoint.z = ClampMove(_currentTargetPoint.z, _currentTargetPoint.z + slide.z);
}

void GameCamera::CenterCameraOnTransform(const engine::Transform& target) {
    const engine::Vector3 p = target.Position();
    // Distance in z alone decides; a node that differs just in x does not move the target.
    if (std::fabs(p.z - _currentTargetPoint.z) >= CenterThreshold) {
        _currentTargetPoint = {p.x, _currentTargetPoint.y, ClampHeight(p.z)};
    }
}

void GameCamera::CenterCameraOnTransformImmediately(const engine::Transform& target) {
    const engine::Vector3 p = target.Position();
    _currentTargetPoint = {p.x, _currentTargetPoint.y, ClampHeight(p.z)};
    _currentDampVelocity = engine::Vector3::Zero();
    if (engine::Camera* camera = GetCamera()) {
        camera->GetTransform().SetPosition(_currentTargetPoint);
        // Recorded as this component's own placement, so the next Update does not take it for
        // someone else's.
        _placedPosition = camera->GetTransform().Position();
    }
}

void GameCamera::AddDelta(engine::Vector3 delta) {
    // The camera is not moved here; later frames ease it over. The delta's x and y are ignored.
    _currentTargetPoint.z = ClampMove(_currentTargetPoint.z, _currentTargetPoint.z + delta.z);
}

}  // namespace game
