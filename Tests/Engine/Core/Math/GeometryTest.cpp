/*
 * Pins the edge rules and sign conventions of Rect, Plane and Ray. A Rect owns its minimum edges
 * but not its maximum ones, so rects that only touch do not overlap. A plane holds the points
 * where Dot(normal, point) + distance is 0. Raycast reports a hit as a length along the ray's
 * normalised direction, which GetPoint turns back into a position.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Math/Plane.h"
#include "Engine/Core/Math/Ray.h"
#include "Engine/Core/Math/Rect.h"

namespace engine {
namespace {

TEST(MathRectTest, ContainsIncludesMinEdgesAndExcludesMaxEdges) {
    Rect r{1, 2, 3, 4};  // x in [1, 4), y in [2, 6)
    struct Case {
        Vector2 p;
        bool inside;
    };
    const Case cases[] = {{{1, 2}, true},           {{2.5f, 4}, true}, {{4, 3}, false},
                          {{3.999f, 5.999f}, true}, {{2, 6}, false},   {{0.999f, 3}, false},
                          {{2, 1.999f}, false},     {{4, 6}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(r.Contains(c.p), c.inside) << "(" << c.p.x << ", " << c.p.y << ")";
    }
}

TEST(MathRectTest, OverlapsAndAccessors) {
    Rect a = Rect::MinMaxRect(0, 0, 2, 2);
    EXPECT_EQ(a, (Rect{0, 0, 2, 2}));
    EXPECT_EQ(a.Center(), (Vector2{1, 1}));
    EXPECT_EQ(a.Max(), (Vector2{2, 2}));
    EXPECT_TRUE(a.Overlaps(Rect{1, 1, 2, 2}));
    EXPECT_TRUE(a.Overlaps(Rect{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_FALSE(a.Overlaps(Rect{2, 0, 1, 1}));  // only touching
    EXPECT_FALSE(a.Overlaps(Rect{0, 3, 1, 1}));
}

TEST(MathPlaneTest, RaycastHitParallelAndBehind) {
    Plane ground(Vector3::Up(), Vector3{0, 1, 0});  // y = 1
    float enter = -99;

    // The direction has length 2, but the ray normalises it, so enter is the real distance from y
    // = 5 to y = 1: 4, not 2.
    EXPECT_TRUE(ground.Raycast(Ray(Vector3{2, 5, 0}, Vector3{0, -2, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 4);
    EXPECT_TRUE(ground.Raycast(Ray(Vector3{0, 3, 0}, Vector3{1, -1, 0}), enter));
    EXPECT_TRUE(
        Vector3::Approximately(Ray(Vector3{0, 3, 0}, Vector3{1, -1, 0}).GetPoint(enter), Vector3{2, 1, 0}));

    // A parallel ray misses and sets enter to 0, replacing the value left by the hit above.
    EXPECT_FALSE(ground.Raycast(Ray(Vector3{0, 5, 0}, Vector3::Right()), enter));
    EXPECT_EQ(enter, 0);

    // A plane behind the origin is a miss too, yet enter still gets the signed distance, 1 - 5 =
    // -4. The sign and the return value have to agree.
    EXPECT_FALSE(ground.Raycast(Ray(Vector3{0, 5, 0}, Vector3::Up()), enter));
    EXPECT_FLOAT_EQ(enter, -4);
    // From below, looking up, the plane is ahead.
    EXPECT_TRUE(ground.Raycast(Ray(Vector3{0, -1, 0}, Vector3::Up()), enter));
    EXPECT_FLOAT_EQ(enter, 2);
}

TEST(MathPlaneTest, DistanceSideAndClosestPoint) {
    Plane p(Vector3{0, 0, 2}, Vector3{0, 0, 3});  // z = 3, normal forward
    EXPECT_EQ(p.normal, Vector3::Forward());
    // The point (0, 0, 3) must satisfy 3 + distance = 0, hence -3.
    EXPECT_FLOAT_EQ(p.distance, -3);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint(Vector3{1, 1, 5}), 2);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint(Vector3{1, 1, 0}), -3);
    EXPECT_TRUE(p.GetSide(Vector3{0, 0, 4}));
    EXPECT_FALSE(p.GetSide(Vector3{0, 0, 2}));
    EXPECT_EQ(p.ClosestPointOnPlane(Vector3{7, -2, 10}), (Vector3{7, -2, 3}));
    // The (normal, distance) form is the same plane.
    Plane same(Vector3::Forward(), -3.0f);
    EXPECT_FLOAT_EQ(same.GetDistanceToPoint(Vector3{1, 1, 5}), 2);
}

TEST(MathPlaneTest, RayNormalisesItsDirection) {
    Ray r(Vector3{1, 0, 0}, Vector3{0, 0, 10});
    EXPECT_EQ(r.direction, Vector3::Forward());
    EXPECT_EQ(r.GetPoint(2), (Vector3{1, 0, 2}));
}

}  // namespace
}  // namespace engine
