#pragma once

#include "Engine/Core/Math/Rect.h"
#include "Engine/Core/Math/Vector2.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/UiEvent.h"

namespace engine {

class RectTransform;

// A scroll view: Content moves inside Viewport (its own rectangle when none is set) along the axes that
// scroll, by drags and then by its own velocity. Clipping to the viewport is the viewport's RectMask2D.
//
// Movement: Unrestricted lets the content go anywhere; Elastic lets it be dragged past the viewport's
// edges with growing resistance and springs it back over Elasticity seconds; Clamped keeps it inside. After
// a drag the content keeps its velocity (with Inertia), slowed by DecelerationRate per second. Time is real
// time, so scrolling works while the game is paused.
//
// The normalised position is 0 at the left (bottom) and 1 at the right (top) end of the scroll range; with
// content no larger than the viewport it is 0 or 1 by which edge the content sits past.
//
// The drag handlers are public so that another control (a swipe detector on an item) can hand a drag on.
// Content bounds are taken in the viewport's space; content smaller than the viewport is taken as filling
// it, placed by its pivot.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> Content;
    Ref<RectTransform> Viewport;
    bool Horizontal = true;
    bool Vertical = true;
    MovementType Movement = MovementType::Elastic;
    float Elasticity = 0.1f;
    bool Inertia = true;
    float DecelerationRate = 0.135f;
    UiEvent<Vector2> OnValueChanged{"a scroll view's move"};

    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }

    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    // The viewport's rectangle (its own when none is set).
    RectTransform* ViewRect() const;
    // The content's and the viewport's bounds, in the viewport's space.
    Rect ContentBounds();
    Rect ViewBounds();

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    void Fields(FieldVisitor& visitor) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

    // How far the content must move to come back inside the viewport after moving by delta (0 when
    // unrestricted).
    Vector2 CalculateOffset(Vector2 delta);
    void SetContentAnchoredPosition(Vector2 position);

private:
    void UpdateBounds();
    void SetNormalizedPosition(float value, int axis);
    static float RubberDelta(float overStretching, float viewSize);

    Rect _contentBounds;
    Rect _viewBounds;
    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStartLocalCursor;
    Vector2 _contentStartPosition;
    Vector2 _prevPosition;
    Rect _prevContentBounds;
    Rect _prevViewBounds;
    bool _hasPrevious = false;
};

}  // namespace engine
