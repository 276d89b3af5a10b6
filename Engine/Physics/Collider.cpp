/*
 * Turns ray and sphere queries into geometry on a collider's world shape and ties each collider's
 * lifetime to Broadphase. Collider asks its subclass for WorldShape afresh on each call, and
 * ColliderShape then picks the sphere or the box arithmetic. The ray tests write the hit only once
 * they have succeeded, and Collider adds itself to it last. Construction and destruction register
 * and unregister with Broadphase, while enabling and disabling tell it that the set of live
 * colliders changed.
 */
#include "Engine/Physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Physics/Broadphase.h"
#include "Engine/Scene/FieldVisitor.h"

namespace engine {

namespace {

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Needs a ray direction of unit length, since along is used both as a projection and as a
// distance. With the centre 10 ahead on the ray and radius 2, along is 10, offAxis is 0 and enter
// is 8.
bool RaycastSphere(const ColliderShape& s, const Ray& ray, float maxDistance, RaycastHit& hit) {
    Vector3 toCenter = s.Center - ray.origin;
    float rr = s.Radius * s.Radius;
    if (toCenter.SqrMagnitude() < rr) {
        return false;  // starts inside the ball
    }
    float along = Vector3::Dot(toCenter, ray.direction);
    // The centre lies behind the start, and the start is not inside, so the ball can't be entered
    // going forward.
    if (along < 0) {
        return false;
    }
    float offAxis = toCenter.SqrMagnitude() - along * along;
    if (offAxis > rr) {
        return false;
    }
    float enter = along - std::sqrt(std::max(rr - offAxis, 0.0f));
    if (enter > maxDistance) {
        return false;
    }
    hit.Distance = enter;
    hit.Point = ray.GetPoint(enter);
    hit.Normal = (hit.Point - s.Center).Normalized();
    return true;
}

bool RaycastBox(const ColliderShape& s, const Ray& ray, float maxDistance, RaycastHit& hit) {
    // Slabs in the box's own axes; the rotation keeps lengths, so distances are world distances.
    const Quaternion& toBox = s.InverseRotation;
    Vector3 origin = toBox * (ray.origin - s.Center);
    Vector3 direction = toBox * ray.direction;
    Vector3 half = s.HalfExtents;

    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0;
    for (int i = 0; i < 3; ++i) {
        float o = origin[i];
        float d = direction[i];
        // Parallel to this pair of faces: dividing by d would give infinities or NaN. The ray is
        // either outside the slab for its whole length or not limited by it.
        if (std::fabs(d) < 1e-9f) {
            if (o < -half[i] || o > half[i]) {
                return false;
            }
            continue;
        }
        // With half 1, origin 5 and direction -1, t1 is 6 and t2 is 4; they swap, and sign 1 gives
        // the normal on the positive face.
        float t1 = (-half[i] - o) / d;
        float t2 = (half[i] - o) / d;
        // Entering through the face the ray meets first.
        float sign = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        if (t1 > enter) {
            enter = t1;
            enterAxis = i;
            enterSign = sign;
        }
        exit = std::min(exit, t2);
        if (enter > exit) {
            return false;
        }
    }
    // A negative enter means the start is inside the box or past it; a start exactly on a face
    // that the ray enters gives 0 and counts. No axis is set when the direction is zero.
    if (enterAxis < 0 || enter < 0 || enter > maxDistance) {
        return false;
    }
    Vector3 normal;
    normal[enterAxis] = enterSign;
    hit.Distance = enter;
    hit.Point = ray.GetPoint(enter);
    hit.Normal = s.Rotation * normal;
    return true;
}

}  // namespace

bool ColliderShape::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    return Type == Kind::Sphere ? RaycastSphere(*this, ray, maxDistance, hit)
                                : RaycastBox(*this, ray, maxDistance, hit);
}

// Clamping the centre in the box's own axes gives the box's nearest point, or the centre itself
// when it is inside. The half extents must not be negative, as std::clamp needs ordered limits.
bool ColliderShape::BoxOverlapsSphere(Vector3 center, float radius) const {
    Vector3 p = InverseRotation * (center - Center);
    Vector3 half = HalfExtents;
    Vector3 closest{std::clamp(p.x, -half.x, half.x), std::clamp(p.y, -half.y, half.y),
                    std::clamp(p.z, -half.z, half.z)};
    return (p - closest).SqrMagnitude() <= radius * radius;
}

void ColliderShape::Bounds(Vector3& min, Vector3& max) const {
    Vector3 reach;
    if (Type == Kind::Sphere) {
        reach = {Radius, Radius, Radius};
    } else {
        // The turned box's extent along each world axis.
        Vector3 ax = Abs(Rotation * Vector3{HalfExtents.x, 0, 0});
        Vector3 ay = Abs(Rotation * Vector3{0, HalfExtents.y, 0});
        Vector3 az = Abs(Rotation * Vector3{0, 0, HalfExtents.z});
        // Half extents of 1 turned 45 degrees about y reach about 0.707 + 0.707 = 1.414 along
        // world x.
        reach = ax + ay + az;
    }
    // A little slack for the rounding of the narrow tests.
    reach = reach * 1.0001f + Vector3{1e-4f, 1e-4f, 1e-4f};
    min = Center - reach;
    max = Center + reach;
}

// The subclass part does not exist yet here, so Add can't ask for WorldShape; the same holds for
// Remove in the destructor.
Collider::Collider() {
    Broadphase::Add(*this);
}

Collider::~Collider() {
    Broadphase::Remove(*this);
}

bool Collider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    if (!WorldShape().Raycast(ray, maxDistance, hit)) {
        return false;
    }
    hit.Collider = const_cast<Collider*>(this);
    return true;
}

bool Collider::OverlapsSphere(Vector3 center, float radius) const {
    return WorldShape().OverlapsSphere(center, radius);
}

void Collider::Fields(FieldVisitor& visitor) {
    visitor.Field("IsTrigger", IsTrigger);
}

void Collider::OnEnable() {
    Broadphase::Changed();
}

void Collider::OnDisable() {
    Broadphase::Disabled(*this);
}

}  // namespace engine
