/*
 * Places flat boxes and circles in the x-z plane from their objects' transforms and tests pairs of
 * them for overlap. A subclass builds its Shape2D from the shared helpers for centre, axes and
 * scale, and Shape2D then works with plain numbers and never goes back to the transform. Sizes and
 * scales are made non-negative on the way, which the overlap tests rely on. Colliders register
 * with TriggerContacts for their whole lifetime, and enabling one makes sure its step exists.
 */
#include "Engine/Physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "Engine/Physics/TriggerContacts.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/Transform.h"

namespace engine {

ZK_REGISTER_COMPONENT(BoxCollider2D);
ZK_REGISTER_COMPONENT(CircleCollider2D);

namespace {

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

Vector2 Minus(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}

// Half the box's extent along a unit axis.
float Reach(const Shape2D& box, Vector2 axis) {
    return box.HalfExtents.x * std::fabs(Dot(box.AxisX, axis)) + box.HalfExtents.y * std::fabs(Dot(box.AxisY, axis));
}

// Finds the box's point nearest the circle's centre and compares squared distances. For a box of
// half extents 1 at the origin and a circle of radius 2 at (3, 0), that point is (1, 0), and 4 <=
// 4 counts as touching. A centre inside the box is its own nearest point, so it overlaps.
bool CircleBox(const Shape2D& circle, const Shape2D& box) {
    Vector2 d = Minus(circle.Center, box.Center);
    float x = std::clamp(Dot(d, box.AxisX), -box.HalfExtents.x, box.HalfExtents.x);
    float y = std::clamp(Dot(d, box.AxisY), -box.HalfExtents.y, box.HalfExtents.y);
    Vector2 closest{box.Center.x + box.AxisX.x * x + box.AxisY.x * y,
                    box.Center.y + box.AxisX.y * x + box.AxisY.y * y};
    return Minus(circle.Center, closest).SqrMagnitude() <= circle.Radius * circle.Radius;
}

bool BoxBox(const Shape2D& a, const Shape2D& b) {
    // Separating axes: the sides of both boxes.
    Vector2 d = Minus(b.Center, a.Center);
    for (Vector2 axis : {a.AxisX, a.AxisY, b.AxisX, b.AxisY}) {
        // One axis with a gap proves the boxes apart. Two boxes of half extent 0.5, one turned 45
        // degrees, with centres 1.3 apart along x: the reaches are 0.5 + 0.707 = 1.207, so they
        // don't meet.
        if (std::fabs(Dot(d, axis)) > Reach(a, axis) + Reach(b, axis)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool Shape2D::Overlaps(const Shape2D& other) const {
    if (Type == Kind::Circle && other.Type == Kind::Circle) {
        float reach = Radius + other.Radius;
        return Minus(Center, other.Center).SqrMagnitude() <= reach * reach;
    }
    if (Type == Kind::Circle) {
        return CircleBox(*this, other);
    }
    // CircleBox takes the circle first, so the arguments trade places; overlap is symmetric.
    if (other.Type == Kind::Circle) {
        return CircleBox(other, *this);
    }
    return BoxBox(*this, other);
}

void Shape2D::Bounds(Vector2& min, Vector2& max) const {
    float rx = Radius;
    float ry = Radius;
    if (Type == Kind::Box) {
        rx = Reach(*this, {1, 0});
        ry = Reach(*this, {0, 1});
    }
    min = {Center.x - rx, Center.y - ry};
    max = {Center.x + rx, Center.y + ry};
}

Collider2D::Collider2D() {
    TriggerContacts::Add(*this);
}

Collider2D::~Collider2D() {
    TriggerContacts::Remove(*this);
}

void Collider2D::Fields(FieldVisitor& visitor) {
    visitor.Field("IsTrigger", IsTrigger);
    visitor.Field("Offset", Offset);
}

void Collider2D::OnEnable() {
    TriggerContacts::EnsureStep();
}

Vector2 Collider2D::WorldCenter() const {
    // The offset's y goes in as local z, and the height of the result is dropped.
    Vector3 p = GetTransform().TransformPoint({Offset.x, 0, Offset.y});
    return {p.x, p.z};
}

void Collider2D::WorldAxes(Vector2& axisX, Vector2& axisY) const {
    Vector3 right = GetTransform().TransformDirection(Vector3::Right());
    // Flattening a tilted x axis shortens it, so it is made unit length again: (0.6, 0.8, 0)
    // becomes (1, 0). A tilt therefore turns the shape's axes at most and doesn't shrink its size.
    axisX = Vector2{right.x, right.z}.Normalized();
    // The object's x points straight up or down and has no direction in the plane, so world x
    // stands in for it.
    if (axisX.SqrMagnitude() == 0) {
        axisX = {1, 0};
    }
    // A quarter turn from x toward z in the plane, as the object's own z lies from its x when upright.
    axisY = {-axisX.y, axisX.x};
}

Vector2 Collider2D::PlaneScale() const {
    Vector3 s = GetTransform().LossyScale();
    return {std::fabs(s.x), std::fabs(s.z)};
}

Shape2D BoxCollider2D::WorldShape() const {
    Shape2D shape;
    shape.Type = Shape2D::Kind::Box;
    shape.Center = WorldCenter();
    WorldAxes(shape.AxisX, shape.AxisY);
    Vector2 scale = PlaneScale();
    // Size (2, 4) under scales 3 and -1 gives half extents (3, 2).
    shape.HalfExtents = {std::fabs(Size.x) * scale.x / 2, std::fabs(Size.y) * scale.y / 2};
    return shape;
}

void BoxCollider2D::Fields(FieldVisitor& visitor) {
    Collider2D::Fields(visitor);
    visitor.Field("Size", Size);
}

Shape2D CircleCollider2D::WorldShape() const {
    Shape2D shape;
    shape.Type = Shape2D::Kind::Circle;
    shape.Center = WorldCenter();
    Vector2 scale = PlaneScale();
    // A disc can't become an ellipse: radius 0.5 under scales 2 and 3 becomes 1.5.
    shape.Radius = std::fabs(Radius) * std::max(scale.x, scale.y);
    return shape;
}

void CircleCollider2D::Fields(FieldVisitor& visitor) {
    Collider2D::Fields(visitor);
    visitor.Field("Radius", Radius);
}

}  // namespace engine
