#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Time/Time.h"
#include "Tests/Engine/Navigation/NavigationTestSupport.h"
#include "Tests/Support/MathAssertions.h"

namespace engine {
namespace {

using zktest::NearVector;

class PathQueryTest : public zktest::NavigationTest {};

TEST_F(PathQueryTest, ADirectPathHasTwoCornersAndTheStraightLength) {
    MakeSurface(Open(20, 30), 0.5f, {-5, 0, -5});
    struct Case {
        Vector3 From;
        Vector3 To;
    };
    const std::vector<Case> cases{
        {{-4, 0, -4}, {4, 0, 9}},
        {{0, 0, 0}, {0, 0, 0.001f}},
        {{-4.99f, 0, 9.99f}, {4.99f, 0, -4.99f}},  // corner to corner
        {{1, 0, 1}, {1, 0, 1}},                     // where it stands
    };
    for (const Case& c : cases) {
        NavigationPath path = Navigation::CalculatePath(c.From, c.To);
        ASSERT_TRUE(path.IsComplete());
        ASSERT_EQ(path.Corners.size(), 2u);
        EXPECT_TRUE(NearVector(path.Corners.front(), c.From, 1e-4f));
        EXPECT_TRUE(NearVector(path.Corners.back(), c.To, 1e-4f));
        EXPECT_NEAR(path.Length, Vector3::Distance(c.From, c.To), 1e-4);
        ASSERT_TRUE(Navigation::PathLength(c.From, c.To).has_value());
        EXPECT_EQ(*Navigation::PathLength(c.From, c.To), path.Length);
    }
    // Ends above the plane are taken down onto it; the length is measured on the plane.
    NavigationPath lifted = Navigation::CalculatePath({0, 1, 0}, {3, 1, 4});
    ASSERT_EQ(lifted.Corners.size(), 2u);
    EXPECT_FLOAT_EQ(lifted.Corners[0].y, 0);
    EXPECT_NEAR(lifted.Length, 5, 1e-4);
}

TEST_F(PathQueryTest, APathGoesAroundAnObstacleByItsCorners) {
    MakeSurface(WallWithAWayRound());
    Vector3 from{1.5f, 0, 0.5f};
    Vector3 to{1.5f, 0, 4.5f};
    NavigationPath path = Navigation::CalculatePath(from, to);
    ASSERT_TRUE(path.IsComplete());
    ASSERT_EQ(path.Corners.size(), 4u);
    // It bends at the wall's two right-hand corners, (7, 2) and (7, 3), a hair off them.
    EXPECT_TRUE(NearVector(path.Corners[1], {7, 0, 2}, 0.01f));
    EXPECT_TRUE(NearVector(path.Corners[2], {7, 0, 3}, 0.01f));
    EXPECT_TRUE(PathStaysOnSurface(path));
    float expected = std::hypot(5.5f, 1.5f) + 1 + std::hypot(5.5f, 1.5f);
    EXPECT_NEAR(path.Length, expected, 0.01f);
    EXPECT_NEAR(path.Length, CornerLength(path), 1e-4);
    // The way back is as long.
    EXPECT_NEAR(*Navigation::PathLength(to, from), path.Length, 1e-4);
}

TEST_F(PathQueryTest, APathDoesNotSqueezeBetweenCellsThatTouchAtACorner) {
    MakeSurface({
        "....",
        ".#..",
        "..#.",
        "....",
    });
    // Straight from one open diagonal to the other would pass the point where the two blocks meet.
    NavigationPath path = Navigation::CalculatePath({2.5f, 0, 2.5f}, {1.5f, 0, 1.5f});
    ASSERT_TRUE(path.IsComplete());
    EXPECT_GT(path.Corners.size(), 2u);
    EXPECT_TRUE(PathStaysOnSurface(path));
}

TEST_F(PathQueryTest, SamplePositionFindsTheNearestWalkablePointWithinReach) {
    MakeSurface({
        "....",
        "..##",
        "..##",
        "....",
    });
    struct Case {
        Vector3 Point;
        float MaxDistance;
        bool Found;
        Vector3 Expected;
    };
    const std::vector<Case> cases{
        {{1.5f, 0, 1.5f}, 0, true, {1.5f, 0, 1.5f}},     // on the surface
        {{3.7f, 0, 2.2f}, 1, true, {3.7f, 0, 3.0f}},     // in the block: out through its far side
        {{2.3f, 0, 1.9f}, 1, true, {2.0f, 0, 1.9f}},     // in the block: out through its near side
        {{2.9f, 0, 1.9f}, 0.5f, false, {}},              // in the block, nothing that close
        {{6, 0, 1}, 1.5f, false, {}},                    // beside the surface, out of reach
        {{6, 0, 1}, 2.1f, true, {4, 0, 1}},              //
        {{1, 3, 1}, 2.9f, false, {}},                    // above it: the height counts
        {{1, 3, 1}, 3.1f, true, {1, 0, 1}},              //
        {{1, 0, 1}, -1, false, {}},                      // no reach at all
        {{1, 0, 1}, std::numeric_limits<float>::quiet_NaN(), false, {}},
    };
    for (const Case& c : cases) {
        auto hit = Navigation::SamplePosition(c.Point, c.MaxDistance);
        ASSERT_EQ(hit.has_value(), c.Found) << c.Point.x << ", " << c.Point.y << ", " << c.Point.z << " within "
                                            << c.MaxDistance;
        if (hit) {
            EXPECT_TRUE(NearVector(hit->Position, c.Expected, 2e-3f));
            EXPECT_NEAR(hit->Distance, Vector3::Distance(c.Point, hit->Position), 1e-5);
            EXPECT_TRUE(OnWalkableCell(hit->Position));
        }
    }
}

TEST_F(PathQueryTest, QueriesThatCantBeAnsweredSaySo) {
    // No surface: nothing to answer with.
    NavigationPath none = Navigation::CalculatePath({0, 0, 0}, {1, 0, 1});
    EXPECT_EQ(none.Status, NavigationPathStatus::Invalid);
    EXPECT_TRUE(none.Corners.empty());
    EXPECT_EQ(none.Length, std::numeric_limits<float>::infinity());
    EXPECT_FALSE(Navigation::PathLength({0, 0, 0}, {1, 0, 1}));
    EXPECT_FALSE(Navigation::SamplePosition({0, 0, 0}, 10));

    // Two rooms with no way between them.
    auto& surface = MakeSurface({
        "...#...",
        "...#...",
        "...#...",
    });
    surface.SnapDistance = 1;
    NavigationPath across = Navigation::CalculatePath({0.5f, 0, 1.5f}, {6.5f, 0, 1.5f});
    EXPECT_EQ(across.Status, NavigationPathStatus::Partial);
    ASSERT_EQ(across.Corners.size(), 2u);
    EXPECT_TRUE(NearVector(across.Corners.back(), {3, 0, 1.5f}, 2e-3f));
    EXPECT_FALSE(Navigation::PathLength({0.5f, 0, 1.5f}, {6.5f, 0, 1.5f}));

    // An end further off the surface than its snap distance.
    NavigationPath far = Navigation::CalculatePath({0.5f, 0, 1.5f}, {0.5f, 0, 10});
    EXPECT_EQ(far.Status, NavigationPathStatus::Invalid);
    EXPECT_EQ(far.Length, std::numeric_limits<float>::infinity());
    // Within it, the end is snapped as SamplePosition would.
    NavigationPath near = Navigation::CalculatePath({0.5f, 0, 1.5f}, {0.5f, 0, 3.8f});
    ASSERT_TRUE(near.IsComplete());
    EXPECT_TRUE(NearVector(near.Corners.back(), Navigation::SamplePosition({0.5f, 0, 3.8f}, 1)->Position, 1e-6f));
}

TEST_F(PathQueryTest, ARandomPointInABoxIsWalkableInsideItAndRepeatsWithTheSeed) {
    MakeSurface({
        "..........",
        "..####....",
        "..####....",
        "..........",
    });
    Vector3 center{3, 0, 2};
    Vector3 size{4, 1, 2};
    auto draw = [&] {
        std::vector<Vector3> points;
        for (int i = 0; i < 200; ++i) {
            auto p = Navigation::RandomPointInBox(center, size);
            EXPECT_TRUE(p.has_value());
            if (p) {
                points.push_back(*p);
            }
        }
        return points;
    };
    Random::InitState(7);
    auto first = draw();
    for (const Vector3& p : first) {
        EXPECT_TRUE(OnWalkableCell(p));
        EXPECT_GE(p.x, 1);
        EXPECT_LE(p.x, 5);
        EXPECT_GE(p.z, 1);
        EXPECT_LE(p.z, 3);
    }
    Random::InitState(7);
    EXPECT_EQ(draw(), first);
    // A box over blocked cells only, or off the plane, holds none.
    EXPECT_FALSE(Navigation::RandomPointInBox({3.5f, 0, 2}, {1, 1, 1}));
    EXPECT_FALSE(Navigation::RandomPointInBox({1, 5, 1}, {1, 1, 1}));
}

// Random battlefields: blocks of cells strewn over an open field.
std::vector<std::string> RandomField(std::mt19937& rng, int width, int height, int blocks) {
    std::vector<std::string> rows(size_t(height), std::string(size_t(width), '.'));
    std::uniform_int_distribution<int> x(0, width - 1);
    std::uniform_int_distribution<int> z(0, height - 1);
    std::uniform_int_distribution<int> extent(1, 6);
    for (int b = 0; b < blocks; ++b) {
        int x0 = x(rng);
        int z0 = z(rng);
        int w = extent(rng);
        int h = extent(rng);
        for (int r = z0; r < std::min(height, z0 + h); ++r) {
            for (int c = x0; c < std::min(width, x0 + w); ++c) {
                rows[size_t(r)][size_t(c)] = '#';
            }
        }
    }
    return rows;
}

TEST_F(PathQueryTest, SharedPathLengthsChooseTheTargetsThatDirectQueriesChoose) {
    std::mt19937 rng(2024);
    for (int field = 0; field < 8; ++field) {
        SCOPED_TRACE(field);
        auto& surface = MakeSurface(RandomField(rng, 40, 60, 25), 0.25f);
        std::uniform_real_distribution<float> x(0, 10);
        std::uniform_real_distribution<float> z(0, 15);
        auto walkablePoint = [&] {
            for (;;) {
                Vector3 p{x(rng), 0, z(rng)};
                if (OnWalkableCell(p)) {
                    return p;
                }
            }
        };
        std::vector<Ref<SceneObject>> targets;
        std::vector<Vector3> targetAt;
        for (int t = 0; t < 8; ++t) {
            targets.push_back(SceneObject::Create("Target"));
            targetAt.push_back(walkablePoint());
        }
        int compared = 0;
        for (int a = 0; a < 40; ++a) {
            Vector3 asker = walkablePoint();
            // The nearest target by each: strictly shorter wins, as the characters choose.
            int sharedChoice = -1;
            int directChoice = -1;
            float sharedBest = std::numeric_limits<float>::max();
            float directBest = std::numeric_limits<float>::max();
            for (size_t t = 0; t < targets.size(); ++t) {
                auto shared = Navigation::SharedPathLength(*targets[t], targetAt[t], asker);
                auto direct = Navigation::PathLength(asker, targetAt[t]);
                ASSERT_EQ(shared.has_value(), direct.has_value());
                if (!shared) {
                    continue;
                }
                EXPECT_EQ(*shared, *direct);
                // The same length the other way round, to rounding.
                EXPECT_NEAR(*Navigation::PathLength(targetAt[t], asker), *direct, 1e-4f);
                ++compared;
                if (*shared < sharedBest) {
                    sharedBest = *shared;
                    sharedChoice = int(t);
                }
                if (*direct < directBest) {
                    directBest = *direct;
                    directChoice = int(t);
                }
            }
            EXPECT_EQ(sharedChoice, directChoice);
        }
        EXPECT_GT(compared, 100);
        DestroyImmediate(&surface.GetSceneObject());
        for (auto& t : targets) {
            DestroyImmediate(t.Get());
        }
    }
}

TEST_F(PathQueryTest, ASharedLengthNotShorterThanTheBestSoFarReadsAsNone) {
    MakeSurface(WallWithAWayRound());
    Ref<SceneObject> target = SceneObject::Create("Target");
    Vector3 at{1.5f, 0, 4.5f};
    Vector3 from{1.5f, 0, 0.5f};
    float length = *Navigation::PathLength(from, at);
    struct Case {
        float ShorterThan;
        bool Answered;
    };
    // Straight, the target is 4 away; round the wall about 12.4.
    const std::vector<Case> cases{
        {std::numeric_limits<float>::infinity(), true},
        {length + 0.01f, true},
        {std::nextafter(length, 100.0f), true},
        {length, false},  // not shorter: as the strictly-shorter search wants
        {8, false},       // beyond the straight line's reach as well
        {3, false},       // shorter than the straight line: pruned without any path work
        {0, false},
        {-1, false},
    };
    for (const Case& c : cases) {
        auto shared = Navigation::SharedPathLength(*target, at, from, c.ShorterThan);
        ASSERT_EQ(shared.has_value(), c.Answered) << c.ShorterThan;
        if (shared) {
            EXPECT_EQ(*shared, length);
        }
    }
}

TEST_F(PathQueryTest, ASharedFieldIsWorkedOutAgainAfterItsLifetime) {
    MakeSurface(Open(20, 20));
    Ref<SceneObject> anchor = SceneObject::Create("Anchor");
    Vector3 asker{1, 0, 1};
    EXPECT_NEAR(*Navigation::SharedPathLength(*anchor, {11, 0, 1}, asker), 10, 1e-4);
    // Within its lifetime the field stays where the anchor stood when it was worked out.
    Step(5);
    EXPECT_NEAR(*Navigation::SharedPathLength(*anchor, {16, 0, 1}, asker), 10, 1e-4);
    // A quarter second of game time later it follows the anchor.
    Step(15);
    EXPECT_NEAR(*Navigation::SharedPathLength(*anchor, {16, 0, 1}, asker), 15, 1e-4);
    // Slow motion stretches the lifetime in real time, as the characters' own timers are.
    Time::SetTimeScale(0.5f);
    Step(20);
    EXPECT_NEAR(*Navigation::SharedPathLength(*anchor, {6, 0, 1}, asker), 15, 1e-4);
    Step(10);
    EXPECT_NEAR(*Navigation::SharedPathLength(*anchor, {6, 0, 1}, asker), 5, 1e-4);
}

TEST_F(PathQueryTest, PathsOnRandomFieldsStayOnTheSurfaceAndAreNoShorterThanTheStraightLine) {
    std::mt19937 rng(99);
    for (int field = 0; field < 6; ++field) {
        SCOPED_TRACE(field);
        auto& surface = MakeSurface(RandomField(rng, 30, 30, 20), 1);
        std::uniform_real_distribution<float> coordinate(0, 30);
        for (int q = 0; q < 40; ++q) {
            Vector3 a{coordinate(rng), 0, coordinate(rng)};
            Vector3 b{coordinate(rng), 0, coordinate(rng)};
            if (!OnWalkableCell(a) || !OnWalkableCell(b)) {
                continue;
            }
            NavigationPath path = Navigation::CalculatePath(a, b);
            if (path.Status != NavigationPathStatus::Complete) {
                continue;
            }
            EXPECT_TRUE(PathStaysOnSurface(path));
            // The ends may be settled a hair off blocked cells.
            EXPECT_GE(path.Length, Vector3::Distance(a, b) - 3e-3f);
            EXPECT_NEAR(path.Length, CornerLength(path), 1e-3f);
        }
        DestroyImmediate(&surface.GetSceneObject());
    }
}

TEST_F(PathQueryTest, ASurfaceLoadsFromALevelTemplate) {
    Templates::Register("Prefabs/Levels/Level_Test", nlohmann::ordered_json::parse(R"({
        "name": "Level",
        "children": [{
            "name": "Walkable",
            "components": [{"type": "WalkableSurface", "fields": {
                "CellSize": 0.5, "SnapDistance": 1.5,
                "Rows": ["#...", "....", "...."]
            }}]
        }]
    })"));
    Ref<SceneObject> prototype = Templates::Load("Prefabs/Levels/Level_Test");
    ASSERT_TRUE(prototype);
    // The prototype never wakes; its copy in the scene does.
    EXPECT_EQ(Navigation::Surface(), nullptr);
    Ref<SceneObject> level = Instantiate(*prototype);
    ASSERT_TRUE(level);
    WalkableSurface* surface = Navigation::Surface();
    ASSERT_NE(surface, nullptr);
    EXPECT_FLOAT_EQ(surface->SnapDistance, 1.5f);
    auto grid = Navigation::Grid();
    EXPECT_EQ(grid->Columns(), 4);
    EXPECT_EQ(grid->Rows(), 3);
    // The first text is the far edge: its blocked cell is the one of largest z.
    EXPECT_FALSE(grid->IsWalkable(0, 2));
    EXPECT_TRUE(grid->IsWalkable(0, 0));
    EXPECT_FALSE(OnWalkableCell({0.25f, 0, 1.25f}));
}

TEST_F(PathQueryTest, ABadSurfaceIsLoggedAndNotUsed) {
    struct Case {
        std::vector<std::string> Rows;
        float CellSize;
        bool Usable;
        std::string Logged;
    };
    const std::vector<Case> cases{
        {{"....", ".x.."}, 1, true, "neither '.' nor '#'"},
        {{"....", ".."}, 1, true, "shorter than 4 cells"},
        {{"...."}, 0, false, "can't be used"},
        {{"...."}, std::numeric_limits<float>::infinity(), false, "can't be used"},
        {{std::string(5000, '.'), std::string(5000, '.')}, 1, true, ""},
    };
    for (const Case& c : cases) {
        Logs().Clear();
        auto& surface = MakeSurface(c.Rows, c.CellSize);
        EXPECT_EQ(surface.Grid() != nullptr, c.Usable);
        EXPECT_EQ(Navigation::Surface() == &surface, c.Usable);
        if (!c.Logged.empty()) {
            EXPECT_TRUE(Logs().Contains(c.Logged)) << c.Logged;
        }
        DestroyImmediate(&surface.GetSceneObject());
    }
    // Too many cells for any level: refused before anything is made.
    Logs().Clear();
    auto& huge = MakeSurface(std::vector<std::string>(3000, std::string(3000, '.')), 1);
    EXPECT_EQ(huge.Grid(), nullptr);
    EXPECT_TRUE(Logs().Contains("more than"));
}

TEST_F(PathQueryTest, TheSurfaceSwitchedOnLastIsUsed) {
    auto& first = MakeSurface(Open(4, 4));
    auto& second = MakeSurface(Open(8, 8), 1, {100, 0, 0});
    EXPECT_EQ(Navigation::Surface(), &second);
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "navigation uses"));
    second.GetSceneObject().SetActive(false);
    EXPECT_EQ(Navigation::Surface(), &first);
}

}  // namespace
}  // namespace engine
