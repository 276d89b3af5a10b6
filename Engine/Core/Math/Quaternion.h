#pragma once

#include "Engine/Core/Math/Vector3.h"

namespace engine {

// Rotation as a unit quaternion. Left-handed: Euler(0, 90, 0) turns forward (0,0,1) into right (1,0,0),
// Euler(90, 0, 0) turns forward into down, Euler(0, 0, 90) turns right into up.
// Euler angles are in degrees and apply z first, then x, then y.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 degrees);
    // Zero axis gives identity.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Rotation whose forward is `forward` and whose up is as close to `up` as possible.
    // Zero forward gives identity; up parallel to forward falls back to the shortest turn from Forward().
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // Shortest rotation taking the direction from onto the direction to.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(Quaternion q);
    static float Dot(Quaternion a, Quaternion b);
    // Angle in degrees between two rotations, [0, 180].
    static float Angle(Quaternion a, Quaternion b);
    // Spherical interpolation along the short way; t clamped.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation along the short way; t clamped.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta; never overshoots.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    static Quaternion Normalize(Quaternion q);

    // Degrees, each in [0, 360).
    Vector3 EulerAngles() const;
    // Identity when the quaternion is (near) zero.
    Quaternion Normalized() const;
    // Angle in degrees and unit axis of this rotation.
    void ToAngleAxis(float& degrees, Vector3& axis) const;

    float operator[](int i) const;
    float& operator[](int i);

    // True for the same rotation (q and -q included), within float noise.
    bool operator==(const Quaternion& o) const;
};

// a * b applies b first, then a.
Quaternion operator*(Quaternion a, Quaternion b);
// Rotates a point.
Vector3 operator*(Quaternion q, Vector3 v);

}  // namespace engine
