#pragma once

#include <array>

#include "Engine/Core/Math/Rect.h"
#include "Engine/Core/Math/Vector2.h"
#include "Engine/Scene/Transform.h"

namespace engine {

// The placement of an interface element: a rectangle anchored to its parent's rectangle.
// The anchored position is the pivot's offset from the anchor reference point, so a parent that changes size
// moves its children with their anchors. Under a parent without a rectangle the parent rectangle is empty.
class RectTransform : public Transform {
public:
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v) { _anchorMin = v; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v) { _anchorMax = v; }
    Vector2 Pivot() const { return _pivot; }
    // Keeps the rectangle where it is (the anchored position follows the pivot), as a layout editor would.
    void SetPivot(Vector2 pivot);
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 v) { _anchoredPosition = v; }
    Vector3 AnchoredPosition3D() const {
        return {_anchoredPosition.x, _anchoredPosition.y, _localPosition.z};
    }
    void SetAnchoredPosition3D(Vector3 v);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v) { _sizeDelta = v; }

    // Lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space (the pivot at the origin).
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    enum class Axis { Horizontal, Vertical };
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // World corners: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

    void Fields(FieldVisitor& visitor) override;

protected:
    void CopyPlacementFrom(const Transform& other) override;

private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};
};

}  // namespace engine
