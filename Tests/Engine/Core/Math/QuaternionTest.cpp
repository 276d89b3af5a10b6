/*
 * Pins the rotation conventions that other code depends on: which way positive angles turn, the
 * order in which Euler angles combine, and what the conversions do at their degenerate points.
 * Rotations are compared in two ways. EXPECT_EQ uses Quaternion's ==, which treats q and -q as
 * equal, and ExpectNear compares vectors after rotating them, so a wrong sign or axis shows up as
 * a wrong direction.
 */
#include "Engine/Core/Math/Quaternion.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kTol = 1e-5f;

// Prints both vectors on failure, since Approximately yields only a bool. Callers pass a wider tol
// where longer vectors or several rotations let float error grow.
void ExpectNear(Vector3 actual, Vector3 expected, float tol = kTol) {
    EXPECT_TRUE(Vector3::Approximately(actual, expected, tol))
        << "got (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected (" << expected.x
        << ", " << expected.y << ", " << expected.z << ")";
}

TEST(MathQuaternionTest, RotationDirectionPerAxis) {
    // Positive yaw turns forward to the right, positive pitch turns it down, positive roll turns right to up.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
    ExpectNear(Quaternion::AngleAxis(90, Vector3::Up()) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::AngleAxis(-90, Vector3::Up()) * Vector3::Forward(), Vector3::Left());
    ExpectNear(Quaternion::AngleAxis(90, Vector3::Right()) * Vector3::Up(), Vector3::Forward());
}

TEST(MathQuaternionTest, EulerAppliesZThenXThenY) {
    Quaternion q = Quaternion::Euler(30, 40, 50);
    // The rightmost factor acts first, so this product rolls, then pitches, then yaws.
    Quaternion composed =
        Quaternion::Euler(0, 40, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 50);
    EXPECT_EQ(q, composed);
    // Roll then pitch then yaw, applied to a point one step at a time.
    Vector3 p{1, 2, 3};
    Vector3 stepwise =
        Quaternion::Euler(0, 40, 0) * (Quaternion::Euler(30, 0, 0) * (Quaternion::Euler(0, 0, 50) * p));
    ExpectNear(q * p, stepwise, 1e-4f);
}

TEST(MathQuaternionTest, EulerRoundTrip) {
    // The pitches include values close to 90 and 270, where yaw and roll are hardest to separate,
    // and others just below 360.
    const Vector3 angles[] = {{0, 0, 0},      {10, 20, 30},    {45, 0, 0},   {0, 45, 0},    {0, 0, 45},
                              {80, 170, 260}, {300, 200, 100}, {89, 10, 10}, {271, 33, 1},  {0, 359, 0},
                              {359.5f, 0, 0}, {1, 2, 3},       {60, 270, 0}, {340, 90, 180}};
    for (Vector3 a : angles) {
        Quaternion q = Quaternion::Euler(a);
        Vector3 e = q.EulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            // The upper bound is strict. Adding 360 to a tiny negative angle can round to exactly
            // 360 in float, which would fail here.
            EXPECT_LT(e[i], 360.0f);
        }
        // Several angle triples can describe one rotation, so the rebuilt rotation is compared and
        // not the angles.
        EXPECT_EQ(Quaternion::Euler(e), q) << "angles " << a.x << ", " << a.y << ", " << a.z;
        ExpectNear(Quaternion::Euler(e) * Vector3{1, 2, 3}, q * Vector3{1, 2, 3}, 1e-3f);
    }
    // Away from straight up/down the angles themselves come back.
    ExpectNear(Quaternion::Euler(10, 20, 30).EulerAngles(), Vector3{10, 20, 30}, 1e-3f);
    ExpectNear(Quaternion::Euler(300, 200, 100).EulerAngles(), Vector3{300, 200, 100}, 1e-3f);
    ExpectNear(Quaternion::Euler(-10, -90, 0).EulerAngles(), Vector3{350, 270, 0}, 1e-3f);
}

TEST(MathQuaternionTest, EulerRoundTripStraightUpAndDown) {
    // At these pitches yaw and roll turn about the same line, so only their combination survives.
    // At pitch 90, yaw 30 with roll 20 equals yaw 10 with roll 0; at -90 it equals yaw 50 with
    // roll 0. The original angles therefore cannot be expected back.
    for (float pitch : {90.0f, -90.0f, 270.0f}) {
        Quaternion q = Quaternion::Euler(pitch, 30, 20);
        Vector3 e = q.EulerAngles();
        EXPECT_EQ(Quaternion::Euler(e), q) << "pitch " << pitch;
        ExpectNear(Quaternion::Euler(e) * Vector3{1, 2, 3}, q * Vector3{1, 2, 3}, 2e-3f);
    }
}

TEST(MathQuaternionTest, LookRotation) {
    ExpectNear(Quaternion::LookRotation(Vector3::Right()) * Vector3::Forward(), Vector3::Right());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Forward()), Quaternion::Identity());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0, 90, 0));

    Vector3 dir = Vector3{1, 2, -3}.Normalized();
    // The direction is scaled by 5 to show that its length does not affect the result.
    Quaternion q = Quaternion::LookRotation(dir * 5, Vector3::Up());
    ExpectNear(q * Vector3::Forward(), dir);
    // Up stays in the plane of world up and the direction, and on its upper side.
    Vector3 up = q * Vector3::Up();
    // Up cross dir is the sideways axis. A zero dot product means that up does not lean sideways,
    // so the view has no roll.
    EXPECT_NEAR(Vector3::Dot(up, Vector3::Cross(Vector3::Up(), dir).Normalized()), 0, kTol);
    EXPECT_GT(up.y, 0);
    // A custom up is honoured.
    ExpectNear(Quaternion::LookRotation(Vector3::Forward(), Vector3::Right()) * Vector3::Up(),
               Vector3::Right());
    // Degenerate input stays usable.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // With direction and up parallel their cross product is zero and the roll is undetermined, so
    // only the forward direction is checked.
    ExpectNear(Quaternion::LookRotation(Vector3::Up(), Vector3::Up()) * Vector3::Forward(), Vector3::Up());
}

TEST(MathQuaternionTest, InverseTimesQIsIdentity) {
    const Quaternion qs[] = {Quaternion::Euler(10, 20, 30), Quaternion::Euler(270, 45, 180),
                             Quaternion::AngleAxis(123, Vector3{1, -1, 2}), Quaternion::Identity()};
    for (Quaternion q : qs) {
        EXPECT_EQ(Quaternion::Inverse(q) * q, Quaternion::Identity());
        EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::Identity());
        ExpectNear(Quaternion::Inverse(q) * (q * Vector3{4, 5, 6}), Vector3{4, 5, 6}, 1e-4f);
    }
}

TEST(MathQuaternionTest, EqualityIsSameRotation) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    Quaternion neg{-q.x, -q.y, -q.z, -q.w};
    EXPECT_EQ(q, neg);
    // A quaternion holds half the angle, so one degree leaves a dot product of about 0.99996.
    // Equality must be fine enough to tell that from 1.
    EXPECT_NE(q, Quaternion::Euler(10, 20, 31));
}

TEST(MathQuaternionTest, SlerpEndpointsAndMidpoint) {
    Quaternion a = Quaternion::Euler(0, 10, 0);
    Quaternion b = Quaternion::Euler(0, 100, 0);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0), a);
    EXPECT_EQ(Quaternion::Slerp(a, b, 1), b);
    EXPECT_EQ(Quaternion::Slerp(a, b, 2), b);
    EXPECT_EQ(Quaternion::Slerp(a, b, -1), a);
    // 10 + (100 - 10) * 0.5 = 55.
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 55, 0));
    EXPECT_EQ(Quaternion::Lerp(a, b, 1), b);
    // The short way round: from 350 to 10 passes through 0, not 180.
    EXPECT_EQ(Quaternion::Slerp(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0), 0.5f),
              Quaternion::Identity());
}

TEST(MathQuaternionTest, AngleAndRotateTowards) {
    Quaternion a = Quaternion::Identity();
    Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90, 1e-3f);
    // The zero is exact. Rounding can push a dot product slightly above 1, where acos returns NaN.
    EXPECT_EQ(Quaternion::Angle(b, b), 0);
    Quaternion step = Quaternion::RotateTowards(a, b, 30);
    EXPECT_NEAR(Quaternion::Angle(a, step), 30, 1e-3f);
    // The allowed 200 degrees exceed the 90 that remain, so the turn stops at b.
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 200), b);
}

TEST(MathQuaternionTest, FromToRotation) {
    // The second pair has two different lengths, so both sides are normalised before comparing.
    // For the opposite pairs any perpendicular axis will do, so the test checks where the vector
    // lands and not which quaternion was chosen.
    const Vector3 pairs[][2] = {{Vector3::Forward(), Vector3::Right()},
                                {Vector3{1, 2, 3}, Vector3{-3, 0.5f, 2}},
                                {Vector3::Up(), Vector3::Down()},
                                {Vector3::Right(), Vector3::Left()},
                                {Vector3::Forward(), Vector3::Forward()}};
    for (const auto& p : pairs) {
        Quaternion q = Quaternion::FromToRotation(p[0], p[1]);
        ExpectNear(q * p[0].Normalized(), p[1].Normalized());
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Right()), Quaternion::Euler(0, 90, 0));
}

}  // namespace
}  // namespace engine
