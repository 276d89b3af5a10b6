/*
 * Turns pointer input into the drag of one item at a time. A press is only remembered; a later
 * move picks the item under the press point once the pointer has travelled or been held long
 * enough. A drag can also be requested by event for a known item, and both ways meet in
 * StartDragItem. Moves are then projected onto the ground, passed to the item and announced
 * through the shared origin until the drag ends. Init must run first, since HeldItem reads the
 * origin it creates.
 */
#include "Source/Game/Logic/Drag/DragManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Layers.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Events/EventLevelCompleted.h"
#include "Source/Game/Get.h"
#include "Source/Game/Input/EventDragStarted.h"
#include "Source/Game/Input/EventRequestTryDragItem.h"
#include "Source/Game/Input/InputService.h"
#include "Source/Game/Logic/Drag/DraggableItemView.h"

namespace game {

namespace {

using PointerListener = Action<engine::Vector3>;

// How far a ray from the camera looks for an item under the press.
constexpr float PickDistance = 1000;
// A world hit point this close to zero stands for "none given".
constexpr float NoHitPoint = 1e-10f;

}  // namespace

// The input service's listeners point at this object, so they must go before it does.
DragManager::~DragManager() {
    UnhookInput();
}

void DragManager::Init() {
    BaseManager::Init();
    _origin = std::make_shared<DragOrigin>();
    _isDragging = false;
    _dragPlane = engine::Plane(engine::Vector3::Up(), engine::Vector3::Zero());
    // Drops listeners left from an earlier Init; otherwise each pointer event would arrive twice.
    UnhookInput();
    _input = Get::Service<InputService>();
    if (_input) {
        HookInput();
    } else {
        engine::Log::Warning("The drag manager finds no input service; only requested drags can start");
    }
    SubscribeOnView([this](const EventRequestTryDragItem& e) { OnTryDragItem(e); });
    SubscribeOnView([this](const EventLevelCompleted& e) { OnLevelCompleted(e); });
}

void DragManager::Deinit() {
    BaseManager::Deinit();
    UnhookInput();
}

// Requires a non-null _input. Each listener added here needs its matching removal in UnhookInput.
void DragManager::HookInput() {
    _input->OnPointerDown.Add(PointerListener::Bind<&DragManager::OnPointerDown>(this));
    _input->OnPointer.Add(PointerListener::Bind<&DragManager::OnPointer>(this));
    _input->OnPointerUp.Add(PointerListener::Bind<&DragManager::OnPointerUp>(this));
    _input->OnSecondClick.Add(Action<>::Bind<&DragManager::OnSecondClick>(this));
}

void DragManager::UnhookInput() {
    // Only the service it hooked, and only while that one is still the running service.
    if (_input && Get::Service<InputService>() == _input) {
        _input->OnPointerDown.Remove(PointerListener::Bind<&DragManager::OnPointerDown>(this));
        _input->OnPointer.Remove(PointerListener::Bind<&DragManager::OnPointer>(this));
        _input->OnPointerUp.Remove(PointerListener::Bind<&DragManager::OnPointerUp>(this));
        _input->OnSecondClick.Remove(Action<>::Bind<&DragManager::OnSecondClick>(this));
    }
    _input = nullptr;
}

DraggableItemView* DragManager::HeldItem() const {
    return _origin->DraggableItemView.Get();
}

void DragManager::OnPointerDown(engine::Vector3 screenPos) {
    _mouseDownPos = screenPos;
    _mouseDownTime = engine::Time::GameTimeAsDouble();
    // An item still held (a requested drag whose finger went down again) keeps its drag, so that the next
    // release can end it.
    if (!HeldItem()) {
        _isDragging = false;
    }
}

void DragManager::OnPointer(engine::Vector3 screenPos) {
    // A lock keeps new drags from starting, but one already running continues to follow the
    // pointer.
    if (_input && _input->IsInputLocked() && !_isDragging) {
        return;
    }
    if (!_isDragging) {
        const engine::Vector2 moved = screenPos.XY() - _mouseDownPos.XY();
        const double held = engine::Time::GameTimeAsDouble() - _mouseDownTime;
        // Either condition is enough: a quick swipe passes by distance, a still finger by time.
        if (!(moved.Magnitude() > _dragThreshold || held > static_cast<double>(_holdThreshold))) {
            return;
        }
        // The drag starts where the finger went down, so a fast swipe still picks the item it began on.
        OnDragStarted(_mouseDownPos);
        // The pick may find nothing. The flag then stays false, and the next move past a threshold
        // tries again from the same press point.
        if (!_isDragging) {
            return;
        }
    }
    OnDragged(screenPos);
}

void DragManager::OnPointerUp(engine::Vector3 screenPos) {
    if (_isDragging) {
        // Cleared before the end is handled, so a listener that calls StopDragging meanwhile does
        // not end the drag twice.
        _isDragging = false;
        OnDragEnded(screenPos);
    }
}

// Ends the drag at the last stored screen position; does nothing when none is running.
void DragManager::StopDragging() {
    OnPointerUp(_lastScreenPos);
}

void DragManager::OnGameplayInterrupted() {
    StopDragging();
    _active = false;
    // An item can still be held here when a listener calls this while OnDragEnded is running: the
    // flag is already false, so StopDragging did nothing. Letting go now keeps the outer call from
    // ending the item again.
    if (DraggableItemView* item = HeldItem()) {
        item->EndDrag();
        LetGo();
    }
    _isDragging = false;
}

void DragManager::OnSecondClick() {
    if (DraggableItemView* item = HeldItem(); _active && item) {
        item->SecondClickHandler();
    }
}

void DragManager::OnTryDragItem(const EventRequestTryDragItem& e) {
    DraggableItemView* item = e.ItemView.Get();
    // A request never replaces a running drag. Unlike a pointer pick, it does not ask for CanDrag.
    if (!_active || HeldItem() || _isDragging || !item) {
        return;
    }
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        engine::Log::Warning("A drag was asked for without a main camera; nothing is dragged");
        return;
    }
    // There is no pointer position yet, so the item's own place on the screen stands in for one.
    // The zero vector passed below means that no hit point is known.
    const engine::Vector3 screen = camera->WorldToScreenPoint(item->GetTransform().Position());
    _isDragging = true;
    StartDragItem(screen, *item, engine::Vector3::Zero());
}

void DragManager::OnLevelCompleted(const EventLevelCompleted& /*e*/) {
    if (DraggableItemView* item = HeldItem()) {
        engine::Destroy(&item->GetSceneObject());
        LetGo();
    }
}

void DragManager::OnDragStarted(engine::Vector3 screenPos) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!_active || HeldItem() || !camera) {
        return;
    }
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(screenPos), hit, PickDistance,
                                  engine::Layers::AllLayers)) {
        return;
    }
    // The collider may sit on a child of the item, so the parents are searched too.
    auto* item = hit.Collider->GetComponentInParent<DraggableItemView>();
    if (!item || !item->CanDrag) {
        return;
    }
    StartDragItem(screenPos, *item, hit.Point);
}

// Common start of picked and requested drags. The item is stored and begins its drag before the
// listeners are told, so they find both the item and its position in the origin.
void DragManager::StartDragItem(engine::Vector3 screenPos, DraggableItemView& itemView,
                                engine::Vector3 worldHitPoint) {
    _isDragging = true;
    _origin->DraggableItemView = &itemView;
    // The limit applies to the squared length, so it means closer than 0.00001 to the world
    // origin. A real hit there loses nothing, because the same ray meets the ground at that point.
    if (worldHitPoint.SqrMagnitude() < NoHitPoint) {
        engine::Vector3 ground;
        worldHitPoint = GetWorldPointOnPlane(screenPos, ground) ? ground : itemView.GetTransform().Position();
    }
    itemView.BeginDrag(worldHitPoint);
    // Only the ground coordinates are kept: a hit at (2, 0.3, 5) becomes (2, 5).
    _origin->Position.SetValue({worldHitPoint.x, worldHitPoint.z});
    _lastScreenPos = screenPos;
    _origin->InvokeOnDragStarted();
    EventDragStarted started;
    started.Origin = _origin;
    ViewEventBus::Publish(started);
}

// Returns false, with worldPoint at zero, when there is no camera or the ray does not meet the
// ground ahead.
bool DragManager::GetWorldPointOnPlane(engine::Vector3 screenPos, engine::Vector3& worldPoint) {
    worldPoint = engine::Vector3::Zero();
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        return false;
    }
    const engine::Ray ray = camera->ScreenPointToRay(screenPos);
    const engine::Plane ground(engine::Vector3::Up(), engine::Vector3::Zero());
    const float denominator = engine::Vector3::Dot(ray.direction, ground.normal);
    // Parallel: the ray never meets the ground.
    const float tolerance =
        std::max(1e-6f * std::fabs(denominator), 8 * std::numeric_limits<float>::denorm_min());
    if (std::fabs(denominator) < tolerance) {
        return false;
    }
    // Solves for the distance along the ray. From a height of 10 with a direction whose y is -0.5,
    // t = -10 / -0.5 = 20.
    const float t = -(engine::Vector3::Dot(ray.origin, ground.normal) + ground.distance) / denominator;
    // A plane behind the camera gives a negative t. Written as a negation, the test also rejects a
    // NaN.
    if (!(t > 0)) {
        return false;
    }
    worldPoint = ray.GetPoint(t);
    return true;
}

void DragManager::OnDragged(engine::Vector3 screenPos) {
    engine::Vector3 ground;
    // A pointer aimed above the horizon leaves the item and _lastScreenPos where they were.
    if (!HeldItem() || !GetWorldPointOnPlane(screenPos, ground)) {
        return;
    }
    UpdateDragPosition(ground);
    _lastScreenPos = screenPos;
}

void DragManager::UpdateDragPosition(engine::Vector3 worldPoint) {
    _origin->Position.SetValue({worldPoint.x, worldPoint.z});
    if (DraggableItemView* item = HeldItem()) {
        item->UpdateDrag(worldPoint);
    }
    // Comes after the item has moved, because listeners such as the zone's handler work from the
    // item's own position.
    _origin->InvokeOnDragged();
}

void DragManager::OnDragEnded(engine::Vector3 screenPos) {
    DraggableItemView* item = HeldItem();
    if (!item) {
        return;
    }
    engine::Vector3 ground;
    // A last move brings the item to the release point; if the ground is missed, it ends where it
    // was.
    if (GetWorldPointOnPlane(screenPos, ground)) {
        UpdateDragPosition(ground);
    }
    // The last move may have let the item go (its object destroyed by a listener).
    if (DraggableItemView* still = HeldItem()) {
        still->EndDrag();
    }
    // The reference is cleared only after this, so listeners can still reach an item that has not
    // been destroyed.
    _origin->InvokeOnDragEnded();
    _isDragging = false;
    LetGo();
}

// Only the reference is dropped; the item and the shared origin live on.
void DragManager::LetGo() {
    _origin->DraggableItemView.Reset();
}

}  // namespace game
