/*
 * Covers the float vectors and their integer counterparts. Much of it concerns input that would
 * otherwise divide by zero: normalising, projecting onto or measuring an angle with a zero vector
 * must give zero, not NaN. The rest fixes axis order, clamping, index checks, rounding and the
 * hashing that lets integer vectors serve as map keys.
 */
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include <gtest/gtest.h>

#include "Engine/Core/Math/Vector2.h"
#include "Engine/Core/Math/Vector2Int.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Core/Math/Vector3Int.h"

namespace engine {
namespace {

TEST(MathVectorTest, NormalizedOfZeroIsZero) {
    EXPECT_EQ(Vector2::Zero().Normalized(), Vector2::Zero());
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
    Vector3 v{};
    v.Normalize();
    EXPECT_EQ(v, Vector3::Zero());
    EXPECT_FLOAT_EQ((Vector3{3, 4, 12}).Normalized().Magnitude(), 1.0f);
    EXPECT_TRUE(Vector2::Approximately((Vector2{3, 4}).Normalized(), Vector2{0.6f, 0.8f}));
}

TEST(MathVectorTest, MoveTowardsNeverOvershoots) {
    // b is 5 away from a, so a step of 1 lands at b / 5 = (0.6, 0.8, 0), and a step of 5 must land
    // on b exactly.
    Vector3 a{0, 0, 0}, b{3, 4, 0};
    EXPECT_TRUE(Vector3::Approximately(Vector3::MoveTowards(a, b, 1), Vector3{0.6f, 0.8f, 0}));
    EXPECT_EQ(Vector3::MoveTowards(a, b, 5), b);
    EXPECT_EQ(Vector3::MoveTowards(a, b, 100), b);
    // Start and target coincide, so there is no direction to divide out.
    EXPECT_EQ(Vector3::MoveTowards(b, b, 1), b);
    EXPECT_EQ(Vector2::MoveTowards(Vector2{}, Vector2{0, 2}, 3), (Vector2{0, 2}));
    EXPECT_EQ(Vector2::MoveTowards(Vector2{}, Vector2{0, 2}, 0.5f), (Vector2{0, 0.5f}));
}

TEST(MathVectorTest, CrossFollowsAxisOrder) {
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
}

TEST(MathVectorTest, AnglesAndProjections) {
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::Right(), Vector2::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f);
    // In 2D, counter-clockwise is positive: right to up is 90 and the way back is -90.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Forward(), Vector3::Back()), 180.0f);
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
    // The sign depends on the axis given. Forward to right about up is positive, as with a
    // positive yaw in Quaternion.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
    Vector3 v{2, 3, 4};
    // The axis need not have unit length: 15 / 25 * 5 = 3.
    EXPECT_EQ(Vector3::Project(v, Vector3{0, 5, 0}), (Vector3{0, 3, 0}));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::Up()), (Vector3{2, 0, 4}));
    EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
    EXPECT_FLOAT_EQ(Vector3::ClampMagnitude(Vector3{0, 0, 10}, 2).z, 2.0f);
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3{0, 0, 1}, 2), (Vector3{0, 0, 1}));
}

TEST(MathVectorTest, LerpClampsAndSwizzles) {
    EXPECT_EQ(Vector3::Lerp(Vector3::Zero(), Vector3::One(), 2), Vector3::One());
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::Zero(), Vector3::One(), 2), (Vector3{2, 2, 2}));
    Vector3 v{1, 2, 3};
    EXPECT_EQ(v.XY(), (Vector2{1, 2}));
    // The z component moves into the Vector2's y.
    EXPECT_EQ(v.XZ(), (Vector2{1, 3}));
    EXPECT_EQ(Vector3::FromXY(Vector2{1, 2}), (Vector3{1, 2, 0}));
}

TEST(MathVectorTest, IndexingChecksRange) {
    Vector3 v{1, 2, 3};
    // Writes through the reference that indexing returns, so z itself changes.
    v[2] = 7;
    EXPECT_EQ(v.z, 7);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW((Vector2{})[-1], std::out_of_range);
}

TEST(MathVectorTest, IntVectorsRoundLikeMathf) {
    // Halves go to the even neighbour, so 2.5 becomes 2 and -1.5 becomes -2.
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2{2.5f, -1.5f}), (Vector2Int{2, -2}));
    EXPECT_EQ(Vector2Int::FloorToInt(Vector2{-0.5f, 1.9f}), (Vector2Int{-1, 1}));
    EXPECT_EQ(Vector2Int::CeilToInt(Vector2{-0.5f, 1.1f}), (Vector2Int{0, 2}));
    EXPECT_EQ(Vector3Int::RoundToInt(Vector3{0.5f, 1.5f, -0.5f}), (Vector3Int{0, 2, 0}));
    EXPECT_EQ((Vector2Int{3, 4}).SqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(Vector2Int::Distance(Vector2Int{}, Vector2Int{3, 4}), 5.0f);
    EXPECT_EQ((Vector3Int{1, 2, 3}).ToVector3(), (Vector3{1, 2, 3}));
}

TEST(MathVectorTest, IntVectorsKeyHashMaps) {
    std::unordered_map<Vector2Int, int> cells;
    for (int x = -20; x < 20; ++x) {
        for (int y = -20; y < 20; ++y)
            cells[{x, y}] = x * 100 + y;
    }
    // 40 values on each axis give 1600 cells. A smaller count would mean that two different
    // coordinates had compared equal.
    EXPECT_EQ(cells.size(), 1600u);
    EXPECT_EQ(cells.at(Vector2Int{-3, 7}), -293);
    // Swapped coordinates are different keys.
    EXPECT_NE(std::hash<Vector2Int>{}({1, 2}), std::hash<Vector2Int>{}({2, 1}));

    // The repeated {1, 2, 3} is dropped, while its reversed form stays as a separate key.
    std::unordered_set<Vector3Int> set{{1, 2, 3}, {3, 2, 1}, {1, 2, 3}};
    EXPECT_EQ(set.size(), 2u);
}

}  // namespace
}  // namespace engine
