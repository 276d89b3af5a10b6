/*
 * Derives an element's rectangle and local position on demand from its anchors, pivot, anchored
 * position and size delta, together with the parent's rectangle. Nothing derived is cached, so
 * each query climbs through the rectangular parents and sees their current size. The setters work
 * backwards, turning a wanted position, edge or size into the stored values.
 */
#include "Engine/Scene/RectTransform.h"

#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"

namespace engine {

Rect RectTransform::ParentRect() const {
    // A transform that is no longer alive is treated as having no parent, so its scene object is
    // not asked for.
    SceneObject* parent = IsAlive() ? GetSceneObject().GetParent() : nullptr;
    if (parent) {
        if (auto* rect = dynamic_cast<const RectTransform*>(&parent->GetTransform())) {
            return rect->GetRect();
        }
    }
    return Rect{};
}

Vector2 RectTransform::AnchorReference() const {
    Rect parent = ParentRect();
    // The pivot picks the point between the two anchors. In a parent 800 wide with its left edge
    // at -400, anchors 0 and 1 with pivot 0.25 give -400 + 800 * 0.25 = -200.
    Vector2 anchor = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return parent.Min() + Vector2::Scale(parent.Size(), anchor);
}

Rect RectTransform::GetRect() const {
    // The anchors take a share of the parent and the size delta is added. With a parent 800 wide,
    // anchors 0 and 1 and a delta of -20, the width is 780, and a pivot of 0.5 puts the left edge
    // at -390.
    Vector2 size = Vector2::Scale(ParentRect().Size(), _anchorMax - _anchorMin) + _sizeDelta;
    return Rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector3 RectTransform::LocalPosition() const {
    Vector2 p = AnchorReference() + _anchoredPosition;
    return {p.x, p.y, _localPosition.z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    Vector2 reference = AnchorReference();
    // Inverse of LocalPosition: x and y are stored relative to the anchors, and only z goes into
    // _localPosition.
    _anchoredPosition = Vector2{position.x, position.y} - reference;
    _localPosition.z = position.z;
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    _anchoredPosition = {v.x, v.y};
    _localPosition.z = v.z;
}

void RectTransform::SetPivot(Vector2 pivot) {
    // The rect's corners sit at the anchor corners plus the offsets; keeping OffsetMin keeps the rect.
    Vector2 offsetMin = OffsetMin();
    // OffsetMin depends on the pivot, so it has to be read before this assignment.
    _pivot = pivot;
    _anchoredPosition = offsetMin + Vector2::Scale(_sizeDelta, _pivot);
}

Vector2 RectTransform::OffsetMin() const {
    return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot);
}

// Moves the lower-left corner and leaves OffsetMax alone. With position 0, size delta 100 and
// pivot 0.5 the offsets are -50 and 50; setting the minimum to -30 gives size delta 80 and
// position 10, so the maximum is still 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - OffsetMin();
    _sizeDelta -= offset;
    _anchoredPosition += Vector2::Scale(offset, Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    _sizeDelta += offset;
    _anchoredPosition += Vector2::Scale(offset, _pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 parentSize = ParentRect().Size();
    // Solves GetRect for the delta. In a parent 800 wide with anchors 0.25 and 0.75, a width of
    // 300 needs 300 - 400 = -100. The width follows the parent again if that is resized later.
    _sizeDelta[i] = size - parentSize[i] * (_anchorMax[i] - _anchorMin[i]);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = GetRect();
    return {Vector3{r.XMin(), r.YMin(), 0}, Vector3{r.XMin(), r.YMax(), 0}, Vector3{r.XMax(), r.YMax(), 0},
            Vector3{r.XMax(), r.YMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    for (auto& c : corners) {
        c = TransformPoint(c);
    }
    return corners;
}

void RectTransform::CopyPlacementFrom(const Transform& other) {
    Transform::CopyPlacementFrom(other);
    // Between two rectangles the anchored values are copied as they are, so the local position can
    // differ if the parents' rectangles do.
    if (auto* rect = dynamic_cast<const RectTransform*>(&other)) {
        _anchorMin = rect->_anchorMin;
        _anchorMax = rect->_anchorMax;
        _pivot = rect->_pivot;
        _anchoredPosition = rect->_anchoredPosition;
        _sizeDelta = rect->_sizeDelta;
    } else {
        // Same local position, whatever anchor point the parent's rect gives.
        SetLocalPosition(other.LocalPosition());
    }
}

void RectTransform::Fields(FieldVisitor& visitor) {
    visitor.Field("LocalRotation", _localRotation);
    visitor.Field("LocalScale", _localScale);
    visitor.Field("AnchorMin", _anchorMin);
    visitor.Field("AnchorMax", _anchorMax);
    visitor.Field("Pivot", _pivot);
    visitor.Field("AnchoredPosition", _anchoredPosition);
    visitor.Field("SizeDelta", _sizeDelta);
    // Only z is stored from the local position, since x and y follow from the anchors and the
    // anchored position.
    visitor.Field("LocalZ", _localPosition.z);
}

}  // namespace engine
