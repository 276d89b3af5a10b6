/*
 * Checks colour gradients, line renderers and particle systems, mostly through their state after
 * simulated time. Gradients are evaluated directly and need no engine, while the other two live on
 * scene objects inside the engine fixture. The particle tests all use a system with a duration of
 * 1 second and a particle lifetime of 0.5, and their checkpoints are chosen around those two
 * numbers.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Render2D/Gradient.h"
#include "Engine/Render2D/LineRenderer.h"
#include "Engine/Render2D/ParticleSystem.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/MathAssertions.h"

namespace engine {
namespace {

constexpr float Tol = 1e-5f;

void ExpectColor(Color actual, Color expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, Tol) << what;
    EXPECT_NEAR(actual.g, expected.g, Tol) << what;
    EXPECT_NEAR(actual.b, expected.b, Tol) << what;
    EXPECT_NEAR(actual.a, expected.a, Tol) << what;
}

TEST(GradientTest, EvaluateBlendsColourAndAlphaKeysApartAndHoldsOutsideThem) {
    Gradient g;
    // Colour runs from red at 0.25 to blue at 0.75, while alpha runs from 1 at time 0 to 0 at time
    // 1. At 0.25 the colour is therefore still pure red although alpha has already fallen to 0.75;
    // at 0.5 both are halfway.
    g.ColorStops = {{Color::Red(), 0.25f}, {Color::Blue(), 0.75f}};
    g.AlphaStops = {{1, 0}, {0, 1}};
    struct Case {
        float T;
        Color Expected;
    };
    const Case cases[] = {{-1, {1, 0, 0, 1}},    {0, {1, 0, 0, 1}},        {0.25f, {1, 0, 0, 0.75f}},
                          {0.5f, {0.5f, 0, 0.5f, 0.5f}}, {0.75f, {0, 0, 1, 0.25f}}, {2, {0, 0, 1, 0}}};
    for (const Case& c : cases) {
        ExpectColor(g.Evaluate(c.T), c.Expected, ("t = " + std::to_string(c.T)).c_str());
    }
}

TEST(GradientTest, SteppedModeTakesTheNextKeyAndNoKeysGiveOpaqueWhite) {
    Gradient g;
    ExpectColor(g.Evaluate(0.3f), Color::White(), "no keys");
    // In time order the stops are red at 0.5 and blue at 1. Stepped mode takes the first stop at
    // or after the asked time, so 0.2 gives red and 0.6 gives blue.
    g.ColorStops = {{Color::Blue(), 1}, {Color::Red(), 0.5f}};  // out of order on purpose
    g.Blending = Gradient::Mode::Stepped;
    ExpectColor(g.Evaluate(0.2f), Color::Red(), "before the first key");
    ExpectColor(g.Evaluate(0.6f), Color::Blue(), "between the keys");
    ExpectColor(Gradient::FromTo(Color::Clear(), Color::White()).Evaluate(0.5f), {0.5f, 0.5f, 0.5f, 0.5f},
                "from-to");
}

class LineRendererTest : public zktest::EngineTest {};

TEST_F(LineRendererTest, PointsInItsOwnSpaceFollowTheObjectAndCopiesKeepThem) {
    Ref<SceneObject> object = SceneObject::Create("Ring");
    object->GetTransform().SetPosition({10, 0, 0});
    auto& line = object->AddComponent<LineRenderer>();
    // The count sets which indices are valid, here 0 and 1. SetPosition does not grow the list, so
    // index 2 throws further down.
    line.SetPositionCount(2);
    line.SetPosition(1, {0, 2, 0});
    line.UseWorldSpace = false;
    line.SetWidth(0.3f);
    line.StartColor = Color::Red();
    // The object stands at x = 10 and the point at y = 2 in its space, which makes (10, 2, 0) in
    // the world.
    EXPECT_TRUE(zktest::NearVector(line.WorldPositions()[1], {10, 2, 0}, Tol));
    EXPECT_THROW(line.SetPosition(2, {}), std::out_of_range);

    auto& copy = *Instantiate(*object)->GetComponent<LineRenderer>();
    EXPECT_EQ(copy.GetPositions(), line.GetPositions());
    EXPECT_FALSE(copy.UseWorldSpace);
    EXPECT_EQ(copy.EndWidth, 0.3f);
    EXPECT_EQ(copy.StartColor, Color::Red());
}

class ParticleSystemTest : public zktest::EngineTest {
protected:
    // The object is inactive while the fields are set, because PlayOnAwake is acted on when the
    // component wakes. Activating it last lets the system wake with the test's values and not with
    // the defaults.
    ParticleSystem& Make(bool loop, bool playOnAwake) {
        Ref<SceneObject> object = SceneObject::Create("Effect");
        object->SetActive(false);
        auto& ps = object->AddComponent<ParticleSystem>();
        ps.Duration = 1;
        ps.ParticleLifetime = 0.5f;
        ps.Loop = loop;
        ps.PlayOnAwake = playOnAwake;
        object->SetActive(true);
        return ps;
    }
    void Seconds(double s) { App().RunFor(s); }
};

TEST_F(ParticleSystemTest, ASystemThatDoesNotLoopEmitsForItsDurationAndPlaysUntilItsLastParticlesAreGone) {
    ParticleSystem& ps = Make(false, true);
    EXPECT_TRUE(ps.IsPlaying()) << "plays on wake";
    Seconds(0.9);
    EXPECT_TRUE(ps.IsEmitting());
    EXPECT_NEAR(ps.Time(), 0.9f, 1e-3f);
    // The clock is at 1.1, past the duration of 1, so emission has ended. Particles born just
    // before 1.0 live until about 1.5, so the system still counts as playing; at 1.6 they are gone
    // as well.
    Seconds(0.2);
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsPlaying());
    Seconds(0.5);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_FALSE(ps.HasLiveParticles());
    ps.Play();
    EXPECT_TRUE(ps.IsEmitting()) << "a finished system plays again";
}

TEST_F(ParticleSystemTest, StoppingLetsParticlesFadeUnlessCleared) {
    ParticleSystem& ps = Make(true, false);
    EXPECT_FALSE(ps.IsPlaying());
    ps.Play();
    Seconds(3);
    EXPECT_TRUE(ps.IsPlaying()) << "a looping system goes on";
    ps.Stop();
    // After an explicit Stop the system no longer counts as playing, even though particles are
    // still fading. This differs from a system that runs out by itself, which plays until the last
    // one is gone.
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_TRUE(ps.HasLiveParticles());
    ps.Clear();
    EXPECT_FALSE(ps.HasLiveParticles());
    ps.Play();
    ps.Stop(true, ParticleSystem::StopMode::ClearAtOnce);
    EXPECT_TRUE(ps.IsStopped());
}

TEST_F(ParticleSystemTest, TimeScaleZeroHoldsItAndDeactivationStopsIt) {
    ParticleSystem& ps = Make(false, true);
    Time::SetTimeScale(0);
    // Five seconds are far beyond the duration of 1, so the system could not still be emitting if
    // it ignored the time scale.
    Seconds(5);
    EXPECT_TRUE(ps.IsEmitting());
    Time::SetTimeScale(1);
    ps.GetSceneObject().SetActive(false);
    EXPECT_FALSE(ps.HasLiveParticles());
    ps.GetSceneObject().SetActive(true);
    EXPECT_TRUE(ps.IsEmitting()) << "plays again when its object comes back";
}

TEST_F(ParticleSystemTest, PlayingWithChildrenReachesTheChildSystems) {
    ParticleSystem& parent = Make(true, false);
    Ref<SceneObject> child = SceneObject::Create("Sparks", &parent.GetSceneObject());
    auto& sparks = child->AddComponent<ParticleSystem>();
    sparks.PlayOnAwake = false;
    // The child's object is active when the component is added, so the system may have started
    // before PlayOnAwake was cleared. Stop gives the test a known starting point.
    sparks.Stop();
    parent.Play(false);
    EXPECT_FALSE(sparks.IsPlaying());
    // Stops the parent alone, so that the next Play starts it again, this time with its children,
    // which is what a call without an argument means.
    parent.Stop(false);
    parent.Play();
    EXPECT_TRUE(sparks.IsPlaying());
    parent.Stop();
    EXPECT_FALSE(sparks.IsPlaying());
}

}  // namespace
}  // namespace engine
