/*
 * Builds, combines and interpolates rotations, and converts them to and from Euler angles and
 * axis-angle form. The heavier functions widen to QuatD, compute in double through shared helpers
 * and narrow at the end. A product applies its right operand first, and Euler and EulerAngles
 * depend on the same turn order. Since q and -q describe the same rotation, comparing and blending
 * look at the sign or the size of the dot product. Inputs too short to give a direction yield
 * identity in place of a division by zero.
 */
#include "Engine/Core/Math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg2Rad = kPi / 180.0;
constexpr double kRad2Deg = 180.0 / kPi;

// Internal work in double so chains of rotations keep float precision.
struct QuatD {
    double x, y, z, w;
};

QuatD ToD(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

Quaternion ToF(QuatD q) {
    return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z),
            static_cast<float>(q.w)};
}

// Hamilton product, so order matters: the result turns by b first and then by a.
QuatD Mul(QuatD a, QuatD b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

double DotD(QuatD a, QuatD b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

QuatD NormalizeD(QuatD q) {
    double n = std::sqrt(DotD(q, q));
    // A near-zero quaternion holds no usable direction; returning identity spares callers a check
    // of their own.
    if (n < 1e-12)
        return {0, 0, 0, 1};
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

// The axis must already be unit length, or the result is not a unit quaternion. Half angles are
// used, so 90 degrees about y gives roughly (0, 0.707, 0, 0.707).
QuatD AxisAngleD(double radians, double ax, double ay, double az) {
    double s = std::sin(radians / 2);
    return {ax * s, ay * s, az * s, std::cos(radians / 2)};
}

// Quaternion from an orthonormal basis given as matrix columns (right, up, forward).
QuatD FromBasis(const double m[3][3]) {
    double trace = m[0][0] + m[1][1] + m[2][2];
    QuatD q;
    // Each branch divides by four times one component, chosen to be well away from zero. Here that
    // is w: the identity matrix has trace 3, so s = 4 and w = 1.
    if (trace > 0) {
        double s = std::sqrt(trace + 1.0) * 2;
        q = {(m[2][1] - m[1][2]) / s, (m[0][2] - m[2][0]) / s, (m[1][0] - m[0][1]) / s, 0.25 * s};
    } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
        // Here s is four times x. A half turn about x has the diagonal 1, -1, -1 and trace -1, so
        // w is 0 and could not be the divisor; s = 4 and x = 1.
        double s = std::sqrt(1.0 + m[0][0] - m[1][1] - m[2][2]) * 2;
        q = {0.25 * s, (m[0][1] + m[1][0]) / s, (m[0][2] + m[2][0]) / s, (m[2][1] - m[1][2]) / s};
    } else if (m[1][1] > m[2][2]) {
        double s = std::sqrt(1.0 + m[1][1] - m[0][0] - m[2][2]) * 2;
        q = {(m[0][1] + m[1][0]) / s, 0.25 * s, (m[1][2] + m[2][1]) / s, (m[0][2] - m[2][0]) / s};
    } else {
        double s = std::sqrt(1.0 + m[2][2] - m[0][0] - m[1][1]) * 2;
        q = {(m[0][2] + m[2][0]) / s, (m[1][2] + m[2][1]) / s, 0.25 * s, (m[1][0] - m[0][1]) / s};
    }
    return NormalizeD(q);
}

float WrapDegrees(double d) {
    // fmod keeps the sign of d, so -90 stays -90 and needs a full turn added to reach 270.
    double r = std::fmod(d, 360.0);
    if (r < 0)
        r += 360.0;
    float f = static_cast<float>(r);
    // Tiny negatives wrap to a value that rounds up to exactly 360 in float.
    return f >= 360.0f ? 0.0f : f;
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    QuatD qx = AxisAngleD(x * kDeg2Rad, 1, 0, 0);
    QuatD qy = AxisAngleD(y * kDeg2Rad, 0, 1, 0);
    QuatD qz = AxisAngleD(z * kDeg2Rad, 0, 0, 1);
    // Turns about z first, then x, then y. EulerAngles takes apart exactly this order, so the two
    // must change together.
    return ToF(Mul(Mul(qy, qx), qz));
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    double ax = axis.x, ay = axis.y, az = axis.z;
    // The axis may have any length, as it is normalised here. With no direction to turn about, the
    // angle is ignored.
    double n = std::sqrt(ax * ax + ay * ay + az * az);
    if (n < 1e-12)
        return Identity();
    return ToF(AxisAngleD(degrees * kDeg2Rad, ax / n, ay / n, az / n));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    double fx = forward.x, fy = forward.y, fz = forward.z;
    double fn = std::sqrt(fx * fx + fy * fy + fz * fz);
    if (fn < 1e-12)
        return Identity();
    fx /= fn, fy /= fn, fz /= fn;
    // right = up x forward
    double rx = up.y * fz - up.z * fy, ry = up.z * fx - up.x * fz, rz = up.x * fy - up.y * fx;
    double rn = std::sqrt(rx * rx + ry * ry + rz * rz);
    // A near-zero cross product means that up is parallel to forward or almost zero, so it cannot
    // fix the roll. The shortest turn onto forward is used instead.
    if (rn < 1e-9)
        return FromToRotation(Vector3::Forward(), forward);
    rx /= rn, ry /= rn, rz /= rn;
    // true up = forward x right
    double ux = fy * rz - fz * ry, uy = fz * rx - fx * rz, uz = fx * ry - fy * rx;
    // Each row holds one coordinate of right, up and forward, which puts the three vectors in the
    // columns FromBasis expects. The recomputed up is perpendicular to both others even when the
    // caller's up was tilted.
    const double m[3][3] = {{rx, ux, fx}, {ry, uy, fy}, {rz, uz, fz}};
    return ToF(FromBasis(m));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    double ax = from.x, ay = from.y, az = from.z, bx = to.x, by = to.y, bz = to.z;
    double an = std::sqrt(ax * ax + ay * ay + az * az), bn = std::sqrt(bx * bx + by * by + bz * bz);
    if (an < 1e-12 || bn < 1e-12)
        return Identity();
    ax /= an, ay /= an, az /= an, bx /= bn, by /= bn, bz /= bn;
    double d = ax * bx + ay * by + az * bz;
    // For opposite vectors both the cross product and 1 + d vanish, so the general formula below
    // would have nothing left to normalise.
    if (d < -1 + 1e-12) {
        // Opposite: half a turn about any axis perpendicular to from.
        double px = 0, py = -az, pz = ay;  // from x (1,0,0)
        // The first choice, from crossed with x, disappears when from itself lies along x, so
        // another axis is tried.
        if (py * py + pz * pz < 1e-12) {
            px = az, py = 0, pz = -ax;  // from x (0,1,0)
        }
        double pn = std::sqrt(px * px + py * py + pz * pz);
        // w is the cosine of half the angle, which is 0 for a half turn.
        return ToF({px / pn, py / pn, pz / pn, 0});
    }
    double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
    // Cross product and 1 + d are the half-angle sine and cosine times a common factor, so
    // normalising replaces any trigonometry. From x to y gives (0, 0, 1, 1) before scaling, which
    // is 90 degrees about z.
    return ToF(NormalizeD({cx, cy, cz, 1 + d}));
}

Quaternion Quaternion::Inverse(Quaternion q) {
    QuatD d = ToD(q);
    double n = DotD(d, d);
    if (n < 1e-24)
        return Identity();
    // Dividing by the squared length makes this a true inverse for non-unit input too: (0, 0, 0,
    // 2) gives w = 2 / 4 = 0.5.
    return ToF({-d.x / n, -d.y / n, -d.z / n, d.w / n});
}

float Quaternion::Dot(Quaternion a, Quaternion b) {
    return static_cast<float>(DotD(ToD(a), ToD(b)));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as equal, and the cap keeps rounding from pushing acos
    // out of its domain.
    double d = std::min(std::fabs(DotD(ToD(a), ToD(b))), 1.0);
    // Angles under about 0.16 degrees count as 0, which is also where RotateTowards jumps to its
    // goal.
    if (d > 1 - 1e-6)
        return 0;
    return static_cast<float>(std::acos(d) * 2 * kRad2Deg);
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    QuatD qa = NormalizeD(ToD(a)), qb = NormalizeD(ToD(b));
    double d = DotD(qa, qb);
    // Negating one end keeps its rotation but puts both on the same side, so the blend takes the
    // shorter arc.
    if (d < 0) {
        qb = {-qb.x, -qb.y, -qb.z, -qb.w};
        d = -d;
    }
    double wa, wb;
    // Here sin(theta) is close to 0 and the division below would lose its precision.
    if (d > 1 - 1e-9) {
        // Nearly the same rotation: the arc is a line.
        wa = 1 - t;
        wb = t;
    } else {
        double theta = std::acos(std::min(d, 1.0));
        double s = std::sin(theta);
        // These weights turn at constant speed: 1 and 0 at t = 0, 0 and 1 at t = 1. Values of t
        // outside that range continue along the same arc.
        wa = std::sin((1 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return ToF(NormalizeD(
        {wa * qa.x + wb * qb.x, wa * qa.y + wb * qb.y, wa * qa.z + wb * qb.z, wa * qa.w + wb * qb.w}));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Blends in a straight line and normalises afterwards, so the turn runs a little faster in the
// middle than SlerpUnclamped's steady one.
Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    QuatD qa = ToD(a), qb = ToD(b);
    if (DotD(qa, qb) < 0)
        qb = {-qb.x, -qb.y, -qb.z, -qb.w};
    double s = 1 - t;
    return ToF(
        NormalizeD({s * qa.x + t * qb.x, s * qa.y + t * qb.y, s * qa.z + t * qb.z, s * qa.w + t * qb.w}));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Also prevents the division by zero below.
    if (angle == 0)
        return to;
    // Turns the step into a fraction of the whole angle: 30 of 90 degrees is t = 1/3. The cap
    // stops at to, while a negative step turns away from it.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(Quaternion q) {
    return ToF(NormalizeD(ToD(q)));
}

Quaternion Quaternion::Normalized() const {
    return Normalize(*this);
}

Vector3 Quaternion::EulerAngles() const {
    // The matrix formulas below hold only for a unit quaternion.
    QuatD q = NormalizeD(ToD(*this));
    // Rotation matrix entries needed for the y-x-z decomposition.
    double m02 = 2 * (q.x * q.z + q.w * q.y);
    double m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    double m12 = 2 * (q.y * q.z - q.w * q.x);
    double m10 = 2 * (q.x * q.y + q.w * q.z);
    double m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    double m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    double m20 = 2 * (q.x * q.z - q.w * q.y);

    // With the y-x-z order, m12 is minus the sine of x. Rounding may push it just past 1, where
    // asin would return NaN. As asin covers only -90 to 90, other inputs return as an equivalent
    // triple: (100, 0, 0) comes back as about (80, 180, 180).
    double sx = std::clamp(-m12, -1.0, 1.0);
    double ex = std::asin(sx);
    double ey, ez;
    // Both atan2 arguments share the factor cos(x), which cancels as long as it is not near zero.
    if (std::fabs(sx) < 1 - 1e-7) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: y and z turn about the same axis, so put it all in y.
        ez = 0;
        // With z fixed at 0, m20 is -sin(y) and m00 is cos(y).
        ey = std::atan2(-m20, m00);
    }
    return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    QuatD q = NormalizeD(ToD(*this));
    // Choosing the sign with w >= 0 keeps the angle within 0 to 180: a turn of 270 about y is
    // reported as 90 about -y.
    if (q.w < 0)
        q = {-q.x, -q.y, -q.z, -q.w};
    double s = std::sqrt(std::max(0.0, 1 - q.w * q.w));
    degrees = static_cast<float>(2 * std::acos(std::min(q.w, 1.0)) * kRad2Deg);
    // Without a turn any axis is correct, so a fixed unit one is returned instead of dividing by
    // almost zero.
    if (s < 1e-9) {
        axis = Vector3::Right();
        return;
    }
    axis = {static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s)};
}

float& Quaternion::operator[](int i) {
    switch (i) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            throw std::out_of_range("Quaternion index out of range");
    }
}

float Quaternion::operator[](int i) const {
    return const_cast<Quaternion&>(*this)[i];
}

bool Quaternion::operator==(const Quaternion& o) const {
    // Tolerant and blind to sign: unit quaternions within about 0.16 degrees match, and q matches
    // -q. Lengths count as well, so an all-zero quaternion does not equal even itself.
    return std::fabs(DotD(ToD(*this), ToD(o))) > 1 - 1e-6;
}

Quaternion operator*(Quaternion a, Quaternion b) {
    return ToF(Mul(ToD(a), ToD(b)));
}

// Applies the rotation matrix of q, multiplied out. It holds for unit q and does not normalise, so
// another length distorts the vector. A turn of 90 degrees about y takes (0, 0, 1) to (1, 0, 0).
Vector3 operator*(Quaternion q, Vector3 v) {
    QuatD d = ToD(q);
    double x2 = d.x * 2, y2 = d.y * 2, z2 = d.z * 2;
    double xx = d.x * x2, yy = d.y * y2, zz = d.z * z2;
    double xy = d.x * y2, xz = d.x * z2, yz = d.y * z2;
    double wx = d.w * x2, wy = d.w * y2, wz = d.w * z2;
    double vx = v.x, vy = v.y, vz = v.z;
    return {static_cast<float>((1 - (yy + zz)) * vx + (xy - wz) * vy + (xz + wy) * vz),
            static_cast<float>((xy + wz) * vx + (1 - (xx + zz)) * vy + (yz - wx) * vz),
            static_cast<float>((xz - wy) * vx + (yz + wx) * vy + (1 - (xx + yy)) * vz)};
}

}  // namespace engine
