#pragma once

#include "Engine/Core/Math/Vector2.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Ref.h"
#include "Source/Core/Event.h"
#include "Source/Core/Pools/AbstractBaseView.h"
#include "Source/Game/Logic/Drag/IDraggableView.h"

namespace engine {
class SceneObject;
}

namespace game {

// Base view of every world item that is dragged over the ground: it keeps where the item is heading, follows
// that target by a share of the distance each frame, and announces its drag. What a drag means is decided by
// whoever listens to its events.
class DraggableItemView : public AbstractBaseView, public IDraggableView {
public:
    Event<DraggableItemView*> OnDragStarted;
    // With the new target when the finger moves, and with the item's position while it follows.
    Event<DraggableItemView*, engine::Vector3> OnDragged;
    Event<DraggableItemView*> OnDragEnded;
    Event<DraggableItemView*> OnSecondClick;

    // The item can be picked up by a press on it.
    bool CanDrag = false;

    // The world position of the point that is matched to grid cells (the item's own without a pivot).
    virtual engine::Vector3 ItemPivotPosition() const;

    void BeginDrag(engine::Vector3 worldMousePosOnFloor) override;
    void UpdateDrag(engine::Vector3 worldMousePosOnFloor) override;
    void EndDrag() override;
    void ReturnToLastPos() override;
    virtual void OnReturnToLastPos();
    virtual void SecondClickHandler();

    engine::Vector2 DragOffset() const { return {_dragOffset.x, _dragOffset.y}; }
    void SetOffset(engine::Vector2 offset) { _dragOffset = {offset.x, offset.y, 0}; }
    engine::Vector3 LastPosition() const { return _lastPosition; }
    void SetLastPosition(engine::Vector3 position) { _lastPosition = position; }
    engine::Vector3 TargetPos() const { return _targetPos; }
    bool IsDragging() const { return _isDragging; }

    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& visitor) override;

protected:
    // Added to the ground point (x and z).
    engine::Vector3 _dragOffset;
    // True: the item keeps its offset to the finger. False: it jumps to the finger point plus the offset.
    bool _ignoreStartOffset = false;
    engine::Ref<engine::SceneObject> _itemPivot;
    // Share of the remaining distance covered per frame, clamped to 0..1.
    float _smoothTime = 0.9f;

private:
    engine::Vector3 _lastPosition;
    engine::Vector3 _targetPos;
    bool _isDragging = false;
    bool _returnToLastPos = false;
    float _fixedY = 0;
    engine::Vector3 _startShift;
};

}  // namespace game
