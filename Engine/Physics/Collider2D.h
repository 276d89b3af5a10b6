#pragma once

#include <cstdint>

#include "Engine/Core/Math/Vector2.h"
#include "Engine/Scene/Component.h"

namespace engine {

// A flat shape in the battlefield plane: x is world x, y is world z.
struct Shape2D {
    enum class Kind { Circle, Box };
    Kind Type = Kind::Circle;
    Vector2 Center;
    // Circle.
    float Radius = 0;
    // Box: half its size along its own axes, which are unit vectors in the plane.
    Vector2 HalfExtents;
    Vector2 AxisX{1, 0};
    Vector2 AxisY{0, 1};

    // Whether the two shapes share a point (touching counts).
    bool Overlaps(const Shape2D& other) const;
    // The shape's extent along the plane's axes.
    void Bounds(Vector2& min, Vector2& max) const;
};

// A collider for contacts in the battlefield plane (x and z), placed by its object's position, its turn
// about the vertical and its scale along x and z. Contacts between two of them, at least one a trigger, are
// reported to the components of both objects (TriggerContacts). Ray casts and sphere overlaps don't see it.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool IsTrigger = false;
    // In the object's own space: x along its x, y along its z.
    Vector2 Offset;

    virtual Shape2D WorldShape() const = 0;
    // Colliders made earlier have lower numbers; contacts are reported in this order.
    uint64_t CreationOrder() const { return _order; }

    void Fields(FieldVisitor& visitor) override;
    void OnEnable() override;

protected:
    // The offset's point in the plane, and the object's own axes there.
    Vector2 WorldCenter() const;
    void WorldAxes(Vector2& axisX, Vector2& axisY) const;
    // The object's scale along x and along z.
    Vector2 PlaneScale() const;

private:
    friend class TriggerContacts;
    int _slot = -1;
    uint64_t _order = 0;
};

// A box Size long along the object's x and Size.y along its z.
class BoxCollider2D : public Collider2D {
public:
    Vector2 Size{1, 1};

    Shape2D WorldShape() const override;
    void Fields(FieldVisitor& visitor) override;
};

// A disc; its radius grows with the larger of the object's scales along x and z.
class CircleCollider2D : public Collider2D {
public:
    float Radius = 0.5f;

    Shape2D WorldShape() const override;
    void Fields(FieldVisitor& visitor) override;
};

}  // namespace engine
