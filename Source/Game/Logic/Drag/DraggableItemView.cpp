/*
 * Carries an item from pickup to release and can ease it back to where it was picked up. BeginDrag
 * has to come first, since UpdateDrag is ignored without it; UpdateDrag sets only the target, and
 * Update moves the transform towards it frame by frame. EndDrag leaves the item where it stands,
 * even short of the target. ReturnToLastPos raises a flag that Update acts on while no drag is
 * running.
 */
#include "Source/Game/Logic/Drag/DraggableItemView.h"

#include "Engine/Core/Math/Mathf.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace game {

namespace {

// Squared distances: the follow reports a move beyond the first, a return ends within the second.
constexpr float FollowEpsilon = 1e-5f;
// As a distance this is 0.01. An item 1 unit away keeps 0.6 of the gap each frame and snaps home
// on the tenth, as 0.6 to the ninth is still about 0.01008.
constexpr float ReturnFinish = 1e-4f;
constexpr float ReturnShare = 0.4f;

}  // namespace

engine::Vector3 DraggableItemView::ItemPivotPosition() const {
    const engine::SceneObject* pivot = _itemPivot.Get();
    return pivot ? pivot->GetTransform().Position() : GetTransform().Position();
}

void DraggableItemView::Start() {
    // A drag asked for in the frame the item was made has its target already.
    if (!_isDragging) {
        _targetPos = GetTransform().Position();
    }
}

void DraggableItemView::BeginDrag(engine::Vector3 worldMousePosOnFloor) {
    engine::Transform& t = GetTransform();
    _isDragging = true;
    _lastPosition = t.Position();
    _fixedY = _lastPosition.y;
    t.SetParent(nullptr, true);
    // With the item at x 2 and the press at x 2.5 the shift is 0.5, so a pointer at 4.5 gives
    // target 4 when _ignoreStartOffset is set and _dragOffset is zero.
    _startShift = worldMousePosOnFloor - t.Position();
    OnDragStarted.Invoke(this);
    UpdateDrag(worldMousePosOnFloor);
}

void DraggableItemView::UpdateDrag(engine::Vector3 worldMousePosOnFloor) {
    if (!_isDragging) {
        return;
    }
    const engine::Vector3 shift = _ignoreStartOffset ? _startShift : engine::Vector3::Zero();
    _targetPos = {worldMousePosOnFloor.x + _dragOffset.x - shift.x, _fixedY,
                  worldMousePosOnFloor.z + _dragOffset.z - shift.z};
    OnDragged.Invoke(this, _targetPos);
}

void DraggableItemView::EndDrag() {
    // Cleared before the event, so listeners already see the drag as over.
    _isDragging = false;
    OnDragEnded.Invoke(this);
}

void DraggableItemView::ReturnToLastPos() {
    _returnToLastPos = true;
    CanDrag = false;
}

void DraggableItemView::OnReturnToLastPos() {
    _returnToLastPos = false;
    CanDrag = true;
}

void DraggableItemView::SecondClickHandler() {
    OnSecondClick.Invoke(this);
}

void DraggableItemView::Update() {
    engine::Transform& t = GetTransform();
    if (_isDragging) {
        const float k = engine::Mathf::Clamp01(_smoothTime);
        const engine::Vector3 position = t.Position() + (_targetPos - t.Position()) * k;
        t.SetPosition(position);
        // From 1 unit away at a share of 0.9 the squared gaps run 0.01, 0.0001, 0.000001: the
        // third frame still moves the item but raises no event.
        if ((position - _targetPos).SqrMagnitude() > FollowEpsilon) {
            OnDragged.Invoke(this, position);
        }
    } else if (_returnToLastPos) {
        const engine::Vector3 position = t.Position() + (_lastPosition - t.Position()) * ReturnShare;
        if ((position - _lastPosition).SqrMagnitude() <= ReturnFinish) {
            t.SetPosition(_lastPosition);
            _targetPos = _lastPosition;
            OnReturnToLastPos();
        } else {
            t.SetPosition(position);
        }
    }
}

void DraggableItemView::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_dragOffset", _dragOffset);
    visitor.Field("_ignoreStartOffset", _ignoreStartOffset);
    visitor.Field("_itemPivot", _itemPivot);
    visitor.Field("CanDrag", CanDrag);
    visitor.Field("_smoothTime", _smoothTime);
}

}  // namespace game
