/*
 * Scrolls a content rectangle inside a view by changing the content's anchored position. Limits
 * are worked out on two rectangles in the view's local space, which UpdateBounds refreshes and
 * CalculateOffset reads, so the bounds must be brought up to date before an offset is asked for. A
 * drag sets the position from where it began, while LateUpdate carries on with inertia or the pull
 * back to the edge, measures the drag's velocity and reports movement to the listeners.
 */
#include "Engine/UI/ScrollRect.h"

#include <cmath>

#include "Engine/Core/Math/Mathf.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/RectTransformUtility.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/UiMethods.h"

namespace engine {

ZK_REGISTER_COMPONENT(ScrollRect);
ZK_UI_METHOD(ScrollRect, StopMovement);

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* view = Viewport.Get()) {
        return view;
    }
    return dynamic_cast<RectTransform*>(&GetTransform());
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = ViewRect();
    RectTransform* content = Content.Get();
    _viewBounds = view ? view->GetRect() : Rect{};
    if (!view || !content) {
        _contentBounds = {};
        return;
    }
    // The corners are taken through world space into the view's space, so a scaled or rotated
    // content gets the box that encloses it there.
    auto corners = content->GetWorldCorners();
    Vector2 min = view->InverseTransformPoint(corners[0]).XY();
    Vector2 max = min;
    for (const auto& c : corners) {
        Vector2 p = view->InverseTransformPoint(c).XY();
        min = Vector2::Min(min, p);
        max = Vector2::Max(max, p);
    }
    // Content smaller than the view counts as filling it, placed by its pivot.
    Vector2 size = max - min;
    Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // With a view of 100, content of 60 and a pivot of 0.25, 40 is missing: min moves down by
        // 10 and max up by 30.
        float missing = _viewBounds.Size()[axis] - size[axis];
        if (missing > 0) {
            min[axis] -= missing * pivot[axis];
            max[axis] += missing * (1 - pivot[axis]);
        }
    }
    _contentBounds = Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

Rect ScrollRect::ContentBounds() {
    UpdateBounds();
    return _contentBounds;
}

Rect ScrollRect::ViewBounds() {
    UpdateBounds();
    return _viewBounds;
}

// Returns the correction that brings the content, once moved by delta, back to covering the view.
// For a view of 0 to 100 and content of 10 to 310 it is -10. UpdateBounds makes the content at
// least as large as the view, so at most one edge per axis falls short.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) {
    Vector2 offset;
    if (Movement == MovementType::Unrestricted) {
        return offset;
    }
    Vector2 min = _contentBounds.Min() + delta;
    Vector2 max = _contentBounds.Max() + delta;
    bool scrolls[2] = {Horizontal, Vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls[axis]) {
            continue;
        }
        if (min[axis] > _viewBounds.Min()[axis]) {
            offset[axis] = _viewBounds.Min()[axis] - min[axis];
        } else if (max[axis] < _viewBounds.Max()[axis]) {
            offset[axis] = _viewBounds.Max()[axis] - max[axis];
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = Content.Get();
    if (!content) {
        return;
    }
    Vector2 current = content->AnchoredPosition();
    if (!Horizontal) {
        position.x = current.x;
    }
    if (!Vertical) {
        position.y = current.y;
    }
    if (!(position == current)) {
        // The bounds are refreshed with the move, so that a later offset is not computed from the
        // old place.
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) {
        return 0;
    }
    // Grows like the stretch at first and never beyond the view's size.
    float s = std::fabs(overStretching);
    // For a view of 100, a stretch of 100 gives (1 - 1 / 1.55) * 100, about 35.5, with the sign of
    // the stretch.
    return (1 - 1 / (s * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}

float ScrollRect::HorizontalNormalizedPosition() {
    UpdateBounds();
    float hidden = _contentBounds.width - _viewBounds.width;
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 0.001f) {
        return _viewBounds.XMin() > _contentBounds.XMin() ? 1.0f : 0.0f;
    }
    // Content 300 wide that starts 50 left of a view of 100 gives 50 / 200 = 0.25.
    return (_viewBounds.XMin() - _contentBounds.XMin()) / hidden;
}

float ScrollRect::VerticalNormalizedPosition() {
    UpdateBounds();
    float hidden = _contentBounds.height - _viewBounds.height;
    if (hidden <= 0.001f) {
        return _viewBounds.YMin() > _contentBounds.YMin() ? 1.0f : 0.0f;
    }
    return (_viewBounds.YMin() - _contentBounds.YMin()) / hidden;
}

Vector2 ScrollRect::NormalizedPosition() {
    return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = Content.Get();
    if (!content || !std::isfinite(value)) {
        return;
    }
    UpdateBounds();
    float hidden = _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
    // The inverse of the getters: 0.25 of a hidden 200 puts the content's min 50 below the view's.
    // The move is written directly to the content, so it also applies on an axis whose scrolling
    // is switched off.
    float contentMin = _viewBounds.Min()[axis] - value * hidden;
    float move = contentMin - _contentBounds.Min()[axis];
    if (std::fabs(move) > 0.01f) {
        Vector2 anchored = content->AnchoredPosition();
        anchored[axis] += move;
        content->SetAnchoredPosition(anchored);
        // Cleared so that leftover inertia doesn't carry the content away from the position just
        // set.
        _velocity[axis] = 0;
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.Button == PointerButton::Left) {
        // Pressing the content stops its glide even if no drag follows.
        _velocity = {};
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* view = ViewRect();
    if (data.Button != PointerButton::Left || !IsActiveAndEnabled() || !view || !Content) {
        return;
    }
    UpdateBounds();
    _pointerStartLocalCursor = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.Position, data.PressEventCamera.Get(),
                                                             _pointerStartLocalCursor);
    _contentStartPosition = Content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* view = ViewRect();
    if (!_dragging || data.Button != PointerButton::Left || !IsActiveAndEnabled() || !view || !Content) {
        return;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.Position, data.PressEventCamera.Get(),
                                                                  local)) {
        return;
    }
    UpdateBounds();
    // Computed from the start of the drag and not added up move by move, so distance lost at an
    // edge doesn't build up and the content stays with the pointer when it comes back.
    Vector2 position = _contentStartPosition + (local - _pointerStartLocalCursor);
    Vector2 offset = CalculateOffset(position - Content->AnchoredPosition());
    position += offset;
    if (Movement == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0) {
                // The offset has already put the content at the edge; this lets part of the
                // stretch back in. Pulled 40 too far in a view of 100, the content shows about 18
                // past the edge.
                position[axis] -= RubberDelta(offset[axis], _viewBounds.Size()[axis]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.Button == PointerButton::Left) {
        // The velocity is kept, and LateUpdate goes on from it as inertia.
        _dragging = false;
    }
}

void ScrollRect::LateUpdate() {
    RectTransform* content = Content.Get();
    if (!content) {
        return;
    }
    // Unscaled time keeps the scrolling going while game time is slowed or paused.
    float dt = Time::UnscaledDeltaTime();
    UpdateBounds();
    Vector2 offset = CalculateOffset({});
    if (!_dragging && dt > 0 && (!(offset == Vector2{}) || !(_velocity == Vector2{}))) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (Movement == MovementType::Elastic && offset[axis] != 0) {
                float speed = _velocity[axis];
                float smooth = Elasticity;
                // The target is the edge, found again each frame from the current offset. The
                // speed is carried over in _velocity, so the pull back continues smoothly from the
                // drag or glide.
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, smooth,
                                                   Mathf::Infinity, dt);
                if (std::fabs(speed) < 1) {
                    speed = 0;
                }
                _velocity[axis] = speed;
            } else if (Inertia) {
                // The rate is the share of speed left after one second: at 0.25, half is left
                // after 0.5 seconds, whatever the frame rate. Below 1 unit per second the glide
                // ends, as the power alone would never reach zero.
                _velocity[axis] *= std::pow(DecelerationRate, dt);
                if (std::fabs(_velocity[axis]) < 1) {
                    _velocity[axis] = 0;
                }
                position[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0;
            }
        }
        if (Movement == MovementType::Clamped) {
            // Measured again for the new position, because the glide in this frame may have passed
            // the edge.
            offset = CalculateOffset(position - content->AnchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && Inertia && dt > 0) {
        Vector2 newVelocity = (content->AnchoredPosition() - _prevPosition) / dt;
        // Blended over several frames, so one uneven pointer move doesn't set the release speed.
        // At a dt of 0.02 the velocity goes 0.2 of the way to the new one.
        _velocity = Vector2::Lerp(_velocity, newVelocity, dt * 10);
    }
    UpdateBounds();
    // The first run with content always reports, so listeners get a starting value.
    bool moved = !_hasPrevious || !(_viewBounds == _prevViewBounds) || !(_contentBounds == _prevContentBounds) ||
                 !(content->AnchoredPosition() == _prevPosition);
    if (moved) {
        OnValueChanged.Invoke(NormalizedPosition());
    }
    // Recorded after the listeners have run, so a position that one of them sets is not reported
    // as a new move in the next frame.
    _prevPosition = content->AnchoredPosition();
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
    _hasPrevious = true;
}

void ScrollRect::OnDisable() {
    // Ends the drag here, so that enabling the component again doesn't resume an old drag or
    // glide.
    _dragging = false;
    _velocity = {};
}

void ScrollRect::Fields(FieldVisitor& visitor) {
    visitor.Field("Content", Content);
    visitor.Field("Viewport", Viewport);
    visitor.Field("Horizontal", Horizontal);
    visitor.Field("Vertical", Vertical);
    visitor.Field("MovementType", Movement);
    visitor.Field("Elasticity", Elasticity);
    visitor.Field("Inertia", Inertia);
    visitor.Field("DecelerationRate", DecelerationRate);
    visitor.Field("OnValueChanged", OnValueChanged);
}

}  // namespace engine
