#pragma once

#include <memory>

#include "Engine/Core/Math/Plane.h"
#include "Engine/Core/Math/Vector3.h"
#include "Source/Game/BaseManager.h"
#include "Source/Game/Logic/Drag/DragOrigin.h"

namespace game {

class InputService;
class DraggableItemView;
class EventRequestTryDragItem;
class EventLevelCompleted;

// Turns the input service's pointer events into drags of world items over the ground plane y = 0.
//
// A press becomes a drag once the pointer has moved more than 10 pixels from where it went down or has been
// held more than 0.2 s of game time (both strict). The item is the draggable view under the press position
// (not the current one), found by a ray from the main camera; a drag may also be asked for by
// EventRequestTryDragItem. One drag, as the rest of the game hears it: the item's OnDragStarted and a first
// OnDragged, the origin's OnDragStarted, EventDragStarted on the view bus; per move the item's OnDragged,
// then the origin's OnDragged (and the item's OnDragged each frame while it still follows); at release a last
// move, the item's OnDragEnded, then the origin's OnDragEnded.
class DragManager : public BaseManager {
public:
    static constexpr float DragThreshold = 10;
    static constexpr float HoldThreshold = 0.2f;

    ~DragManager() override;

    // A fresh origin; hooks the input service's pointer events and the view-bus requests.
    void Init() override;
    void Deinit() override;

    DragOrigin& Origin() const { return *_origin; }
    const std::shared_ptr<DragOrigin>& SharedOrigin() const { return _origin; }
    // Drags may start only while active.
    void ActiveDrag(bool active) { _active = active; }
    bool IsActive() const { return _active; }
    bool IsDragging() const { return _isDragging; }
    DraggableItemView* HeldItem() const;

    // Ends a drag in progress as a release at the last drag position would.
    void StopDragging();
    // Ends any drag and switches drags off.
    void OnGameplayInterrupted();

    void OnPointerDown(engine::Vector3 screenPos);
    void OnPointer(engine::Vector3 screenPos);
    void OnPointerUp(engine::Vector3 screenPos);
    void OnSecondClick();
    void OnTryDragItem(const EventRequestTryDragItem& e);
    void OnLevelCompleted(const EventLevelCompleted& e);

    // The point of the ground plane under the screen position, seen by the main camera; false (and the zero
    // vector) without a camera or when the ray does not meet the ground ahead of it.
    static bool GetWorldPointOnPlane(engine::Vector3 screenPos, engine::Vector3& worldPoint);

private:
    void HookInput();
    void UnhookInput();
    void OnDragStarted(engine::Vector3 screenPos);
    void OnDragged(engine::Vector3 screenPos);
    void OnDragEnded(engine::Vector3 screenPos);
    void StartDragItem(engine::Vector3 screenPos, DraggableItemView& itemView, engine::Vector3 worldHitPoint);
    void UpdateDragPosition(engine::Vector3 worldPoint);
    void LetGo();

    InputService* _input = nullptr;
    std::shared_ptr<DragOrigin> _origin = std::make_shared<DragOrigin>();
    bool _active = false;
    engine::Plane _dragPlane{engine::Vector3::Up(), engine::Vector3::Zero()};
    engine::Vector3 _lastScreenPos;
    engine::Vector3 _mouseDownPos;
    // Scaled game time of the last press.
    double _mouseDownTime = 0;
    float _dragThreshold = DragThreshold;
    float _holdThreshold = HoldThreshold;
    bool _isDragging = false;
};

}  // namespace game
