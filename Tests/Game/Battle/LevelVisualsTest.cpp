/*
 * Builds small scene objects from JSON templates, steps game time and checks what trees, eyes,
 * rings and one-shot effects show at chosen moments. A template is registered under a path first,
 * then instantiated directly or taken from a pool by that path. The checks read scale, rotation,
 * alpha or line points, and the number of active tweens tells whether something is still running.
 * Pooled effects go back by themselves when their time is over, or early through ReleaseItemView,
 * and the next take hands out the same object. The time scale is shared by all objects, so tests
 * that change it set it back to 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Math/Quaternion.h"
#include "Engine/Render2D/LineRenderer.h"
#include "Engine/Render2D/ParticleSystem.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Source/Core/Pools/ViewGenerator.h"
#include "Source/Game/Battle/PooledView.h"
#include "Source/Game/Levels/AnimatedTree.h"
#include "Source/Game/Levels/BlinkingEyesEffect.h"
#include "Source/Game/Levels/FireballExplosionEffect.h"
#include "Source/Game/Levels/SimpleVFX.h"
#include "Source/Game/UI/Effects/Donut2D.h"
#include "Tests/Support/EngineTest.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int Fps = 60;

// Puts a Transform with no fields first, then the given components in their order. The array calls
// are spelled out because the JSON library reads a braced list of pairs that start with a string
// as an object.
Json Node(const std::string& name, Json components, Json children = Json::array()) {
    Json node = {{"name", name},
                 {"components", Json::array({{{"type", "Transform"}, {"fields", Json::object()}}})}};
    for (auto& component : components) {
        node["components"].push_back(component);
    }
    if (!children.empty()) {
        node["children"] = std::move(children);
    }
    return node;
}

// The path is relative to the object holding the reference: "Crown" is its child, and an empty
// path is the object itself.
Json RefTo(const std::string& path, const std::string& component) {
    return {{"ref", path}, {"component", component}};
}

class LevelVisualsTest : public zktest::EngineTest {
protected:
    void Seconds(float seconds) { Step(static_cast<int>(std::lround(seconds * Fps))); }
    // Steps to that many seconds of game time after the last Restart of the count, in whole frames, so that
    // rounding does not gather over many calls.
    void At(float seconds) {
        // After At(0.25f), which is frame 15, At(1) steps the 45 frames still missing. The moments
        // must therefore not go backwards.
        const int frame = static_cast<int>(std::lround(seconds * Fps));
        Step(frame - _frame);
        _frame = frame;
    }
    void RestartCount() { _frame = 0; }

private:
    // Counts the frames stepped through At alone. Step and Seconds leave it unchanged, which lets
    // a test pass paused frames without shifting its later moments.
    int _frame = 0;

protected:
    static engine::Ref<engine::SceneObject> Make(const std::string& path, Json data) {
        // Registering must come before the load, which looks the template up by the same path.
        engine::Templates::Register(path, std::move(data));
        return engine::Instantiate(*engine::Templates::Load(path));
    }
};

// A tree whose crown shrinks to (0.8, 0.6, 1) or sways 10 degrees about z, linearly, half a second a move.
class AnimatedTreeTest : public LevelVisualsTest {
protected:
    // The longest pause decides what a test sees: 1000 leaves the crown to explicit Shrink and
    // Sway calls, 0.5 brings a move within a second, and 0 has one under way after 0.2 s.
    engine::Ref<engine::SceneObject> Tree(float maxDelay) {
        return Make("Test/Tree", Node("Tree",
                                      {{{"type", "AnimatedTree"},
                                        {"fields",
                                         {{"_transform", RefTo("Crown", "Transform")},
                                          {"_shrinkScale", {{"x", 0.8}, {"y", 0.6}, {"z", 1}}},
                                          {"_swingRotation", {{"x", 0}, {"y", 0}, {"z", 10}}},
                                          {"_tweenEase", 0},
                                          {"_tweenDuration", 0.5},
                                          {"_maxDelay", maxDelay}}}}},
                                      {Node("Crown", Json::array())}));
    }
    static engine::Transform& Crown(engine::SceneObject& tree) { return tree.Find("Crown")->GetTransform(); }
    // A move changes either scale or rotation, so both must be back before the crown counts as
    // still.
    static bool AtRest(engine::SceneObject& tree) {
        const engine::Transform& crown = Crown(tree);
        return engine::Vector3::Distance(crown.LocalScale(), {1, 1, 1}) < 1e-3f &&
               engine::Quaternion::Angle(crown.LocalRotation(), engine::Quaternion::Identity()) < 0.05f;
    }
};

TEST_F(AnimatedTreeTest, ShrinkingAndSwayingPlaySixMovesAndEndUpright) {
    // The tree's own animation waits far longer than the test runs.
    engine::Ref<engine::SceneObject> tree = Tree(1000);
    auto& animated = *tree->GetComponent<game::AnimatedTree>();
    Step();

    animated.Shrink(game::AnimatedTree::Loops);
    struct ScaleAt {
        float Time;
        engine::Vector3 Scale;
    };
    float now = 0;
    // Halfway through the first move, at 0.25 s, x has lost half of 0.2 and y half of 0.4, giving
    // 0.9 and 0.8. Odd moves end shrunk and even ones at full size: the fifth ends at 2.5 s, the
    // sixth at 3 s.
    for (const ScaleAt s :
         {ScaleAt{0.25f, {0.9f, 0.8f, 1}}, ScaleAt{0.5f, {0.8f, 0.6f, 1}}, ScaleAt{1, {1, 1, 1}},
          ScaleAt{2.5f, {0.8f, 0.6f, 1}}, ScaleAt{3, {1, 1, 1}}, ScaleAt{4, {1, 1, 1}}}) {
        // Steps the difference to the last moment, so the times in the table must rise.
        Seconds(s.Time - now);
        now = s.Time;
        EXPECT_LT(engine::Vector3::Distance(Crown(*tree).LocalScale(), s.Scale), 0.02f) << "at " << s.Time;
    }
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0) << "six moves, then it is over";

    animated.Sway(game::AnimatedTree::Loops);
    struct AngleAt {
        float Time;
        float Z;
    };
    now = 0;
    // Out to one side, five swings between the sides, and back upright: seven moves.
    for (const AngleAt a : {AngleAt{0.5f, -10}, AngleAt{1, 10}, AngleAt{1.5f, -10}, AngleAt{2, 10},
                            AngleAt{2.5f, -10}, AngleAt{3, 10}, AngleAt{3.25f, 5}, AngleAt{3.5f, 0}}) {
        Seconds(a.Time - now);
        now = a.Time;
        // The angle between two rotations has no sign, so the crown is compared with the expected
        // rotation itself. A crown on the wrong side would be 20 degrees off.
        EXPECT_LT(
            engine::Quaternion::Angle(Crown(*tree).LocalRotation(), engine::Quaternion::Euler(0, 0, a.Z)),
            1.0f)
            << "at " << a.Time;
    }
    Seconds(1);
    EXPECT_TRUE(AtRest(*tree));
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

// Both the pause between moves and the moves run on game time; a disabled tree starts no new move.
TEST_F(AnimatedTreeTest, ATreeHoldsWhileTheGameIsPausedAndStopsWhenDisabled) {
    engine::Ref<engine::SceneObject> tree = Tree(0.5f);
    // Stopped before the first step, so that no game time passes and not even the first pause can
    // run out.
    engine::Time::SetTimeScale(0);
    for (int frame = 0; frame < 10 * Fps; ++frame) {
        Step();
        ASSERT_TRUE(AtRest(*tree)) << "paused, frame " << frame;
    }
    engine::Time::SetTimeScale(1);
    bool moved = false;
    for (int frame = 0; frame < Fps && !moved; ++frame) {
        Step();
        moved = !AtRest(*tree);
    }
    EXPECT_TRUE(moved) << "within the longest pause and a frame of a move";

    tree->GetComponent<game::AnimatedTree>()->SetEnabled(false);
    // Seven moves of half a second are a whole Sway, the longer of the two animations, so this is
    // enough whichever one was cut off from its successor.
    Seconds(7 * 0.5f);  // the move under way runs out
    EXPECT_TRUE(AtRest(*tree));
    for (int frame = 0; frame < 20 * Fps; ++frame) {
        Step();
        ASSERT_TRUE(AtRest(*tree)) << "disabled, frame " << frame;
    }

    tree->GetComponent<game::AnimatedTree>()->SetEnabled(true);
    moved = false;
    for (int frame = 0; frame < Fps && !moved; ++frame) {
        Step();
        moved = !AtRest(*tree);
    }
    EXPECT_TRUE(moved) << "enabled again, it starts over";
}

TEST_F(AnimatedTreeTest, ATreeDestroyedInTheMiddleOfAMoveLeavesNothingBehind) {
    engine::Ref<engine::SceneObject> tree = Tree(0);
    Seconds(0.2f);
    // Without a move under way the destruction below would prove nothing.
    ASSERT_GT(engine::Tweens::ActiveCount(), 0);
    engine::Destroy(tree.Get());
    // Longer than the 3.5 s a whole Sway takes, so a tween left on the destroyed crown would have
    // had to run in this time.
    Seconds(5);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

// Eyes whose template asks for ten seconds visible and ten hidden: each pair draws its own rhythm instead.
class BlinkingEyesTest : public LevelVisualsTest {
protected:
    engine::Ref<engine::SceneObject> Eyes(bool withSprite = true) {
        Json components = Json::array();
        if (withSprite) {
            components.push_back({{"type", "SpriteRenderer"},
                                  {"fields", {{"Color", {{"r", 1}, {"g", 1}, {"b", 1}, {"a", 1}}}}}});
        }
        // Ten seconds lies outside both ranges the test expects, 2 to 3 visible and 2 to 5 hidden,
        // so durations taken from the template would be noticed.
        Json fields = {{"_visibleDuration", 10}, {"_hiddenDuration", 10}};
        if (withSprite) {
            fields["_spriteRenderer"] = RefTo("", "SpriteRenderer");
        }
        components.push_back({{"type", "BlinkingEyesEffect"}, {"fields", fields}});
        return Make("Test/Eyes", Node("Eyes", components));
    }
    static float Alpha(engine::SceneObject& eyes) {
        return eyes.GetComponent<engine::SpriteRenderer>()->Color.a;
    }
};

TEST_F(BlinkingEyesTest, EyesFadeInStayFadeOutAndStayHiddenForeverAtTheirOwnRhythm) {
    engine::Ref<engine::SceneObject> eyes = Eyes();
    Step();  // starts
    const auto& blink = *eyes->GetComponent<game::BlinkingEyesEffect>();
    const float visible = blink.VisibleDuration();
    const float hidden = blink.HiddenDuration();
    EXPECT_GE(visible, 2.0f);
    EXPECT_LE(visible, 3.0f);
    EXPECT_GE(hidden, 2.0f);
    EXPECT_LE(hidden, 5.0f);
    EXPECT_LT(Alpha(*eyes), 0.1f) << "they start hidden";

    // Half a second of fading in, the visible stretch, half a second of fading out, the hidden
    // stretch. With 2.4 visible and 3 hidden the cycle is 6.4 s, and the four checks fall at 0.25,
    // 1.7, 3.15 and 4.9 s.
    const float cycle = 0.5f + visible + 0.5f + hidden;
    struct AlphaAt {
        float Time;
        float Alpha;
    };
    RestartCount();
    for (int round = 0; round < 3; ++round) {
        const float start = static_cast<float>(round) * cycle;
        for (const AlphaAt a : {AlphaAt{0.25f, 0.5f}, AlphaAt{0.5f + visible / 2, 1},
                                AlphaAt{0.75f + visible, 0.5f}, AlphaAt{1 + visible + hidden / 2, 0}}) {
            At(start + a.Time);
            // A fade changes alpha by 1/30 a frame, so the margin allows a little over two frames.
            EXPECT_NEAR(Alpha(*eyes), a.Alpha, 0.08f) << "round " << round << " at " << a.Time;
        }
    }

    // Paused in the middle of a visible stretch, they stay open however long the pause lasts.
    At(3 * cycle + 0.5f + visible / 2);
    engine::Time::SetTimeScale(0);
    // Step and not At: these 1800 frames pass no game time and must stay out of the count, or the
    // next At would stop too early.
    Step(30 * Fps);
    EXPECT_NEAR(Alpha(*eyes), 1, 0.01f);
    engine::Time::SetTimeScale(1);
    At(3 * cycle + 0.75f + visible);
    EXPECT_NEAR(Alpha(*eyes), 0.5f, 0.08f) << "the fade-out comes when game time has caught up";
}

TEST_F(BlinkingEyesTest, EyesWithoutASpriteOrLosingTheirsDoNothingAndFailNothing) {
    engine::Ref<engine::SceneObject> blind = Eyes(false);
    Seconds(1);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);

    engine::Ref<engine::SceneObject> eyes = Eyes();
    Seconds(0.2f);
    engine::Ref<engine::SceneObject> other = Eyes();
    Seconds(0.2f);
    // One tween for each pair that has a sprite.
    ASSERT_EQ(engine::Tweens::ActiveCount(), 2);
    // Removes the sprite and leaves the effect, whose tween keeps running with nothing to colour.
    engine::DestroyImmediate(eyes->GetComponent<engine::SpriteRenderer>());
    // The longest possible cycle is 0.5 + 3 + 0.5 + 5 = 9 s, so ten seconds take the eyes through
    // every phase without their sprite.
    Seconds(10);
    engine::Destroy(other.Get());
    Seconds(1);
    // The one left belongs to the pair without a sprite, which runs until its object is destroyed.
    EXPECT_EQ(engine::Tweens::ActiveCount(), 1) << "destroyed eyes blink no more";
    engine::Destroy(eyes.Get());
    Step();
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

// A pooled ring that grows from 0.5 to its target over one second, from red and opaque to blue and clear.
class FireballRingTest : public LevelVisualsTest {
protected:
    FireballRingTest() {
        // Opacity comes from the alpha stops: both colour stops have an alpha of 1, yet halfway
        // the line is expected at 0.5.
        Json gradient = {{"ColorStops",
                          {{{"Color", {{"r", 1}, {"g", 0}, {"b", 0}, {"a", 1}}}, {"Time", 0}},
                           {{"Color", {{"r", 0}, {"g", 0}, {"b", 1}, {"a", 1}}}, {"Time", 1}}}},
                         {"AlphaStops", {{{"Alpha", 1}, {"Time", 0}}, {{"Alpha", 0}, {"Time", 1}}}}};
        engine::Templates::Register(
            Path, Node("Ring", {{{"type", "LineRenderer"}, {"fields", {{"Loop", true}}}},
                                {{"type", "Donut2D"},
                                 {"fields", {{"LineRenderer", RefTo("", "LineRenderer")}, {"_segments", 8}}}},
                                {{"type", "FireballExplosionEffect"},
                                 {"fields",
                                  {{"_donut2D", RefTo("", "Donut2D")},
                                   {"_waveGradient", gradient},
                                   {"_startRadius", 0.5},
                                   {"_duration", 1}}}}}));
    }
    static constexpr const char* Path = "Test/Ring";

    static game::FireballExplosionEffect& Take() {
        auto* ring = game::TakePooledView<game::FireballExplosionEffect>(Path);
        if (!ring) {
            // Throws because GoogleTest's fatal assertions work only in functions that return
            // void.
            throw std::runtime_error("no ring");
        }
        return *ring;
    }
    static engine::LineRenderer& Line(game::FireballExplosionEffect& ring) {
        return *ring.GetSceneObject().GetComponent<engine::LineRenderer>();
    }
    // The first point of the ring lies on its x axis.
    static float Radius(game::FireballExplosionEffect& ring) {
        // A ring that has not been drawn has no points, so 0 is returned without asking for the
        // first one.
        return Line(ring).PositionCount() > 0 ? Line(ring).GetPosition(0).x : 0.0f;
    }
};

TEST_F(FireballRingTest, TheRingGrowsOnGameTimeInTheGradientsColourThenGoesBackToItsPool) {
    struct Case {
        float TimeScale;
        int Frames;  // the frames of one second of game time
    };
    for (const Case c : {Case{1, 60}, Case{0.5f, 120}}) {
        SCOPED_TRACE(c.TimeScale);
        engine::Time::SetTimeScale(c.TimeScale);
        game::FireballExplosionEffect& ring = Take();
        ring.Animate(2.5f);
        Step(c.Frames / 2);
        EXPECT_NEAR(Radius(ring), 1.5f, 0.05f) << "halfway from 0.5 to 2.5";
        EXPECT_EQ(Line(ring).PositionCount(), 8);
        const engine::Color mid = Line(ring).StartColor;
        EXPECT_NEAR(mid.r, 0.5f, 0.03f);
        EXPECT_NEAR(mid.b, 0.5f, 0.03f);
        EXPECT_NEAR(mid.a, 0.5f, 0.03f);
        EXPECT_FLOAT_EQ(Line(ring).EndColor.b, mid.b) << "both ends";
        EXPECT_FLOAT_EQ(Line(ring).EndColor.a, mid.a) << "both ends";
        // Stops two frames before the end, at 58 of 60 or 118 of 120. The three that follow pass
        // it by one.
        Step(c.Frames / 2 - 2);
        EXPECT_TRUE(ring.IsActive()) << "not before its second is over";
        Step(3);
        EXPECT_NEAR(Radius(ring), 2.5f, 1e-3f);
        EXPECT_FALSE(ring.IsActive());
        EXPECT_TRUE(game::ViewGenerator::ActiveViews().empty());
    }
    engine::Time::SetTimeScale(1);
}

TEST_F(FireballRingTest, ASecondUseStartsFromTheStartRadiusAndLastsItsWholeSecond) {
    struct Case {
        const char* Name;
        // Frames of the first use before it is given back (0: it runs to its end).
        int ReleasedAfter;
    };
    for (const Case c : {Case{"after a whole first use", 0}, Case{"after a first use cut short", 20}}) {
        SCOPED_TRACE(c.Name);
        game::FireballExplosionEffect& first = Take();
        first.Animate(3);
        if (c.ReleasedAfter > 0) {
            Step(c.ReleasedAfter);
            game::ViewGenerator::ReleaseItemView(&first);
            const float cut = Radius(first);
            // At frame 20 of 60 the radius is about 1.33 on its way to 3. Five more frames of
            // growth would bring it to about 1.54.
            Step(5);
            EXPECT_FLOAT_EQ(Radius(first), cut) << "a ring given back stops growing";
        } else {
            Step(62);
        }
        ASSERT_FALSE(first.IsActive());

        game::FireballExplosionEffect& second = Take();
        ASSERT_EQ(&second, &first) << "the pool hands the same ring out again";
        // With the 25 frames since the cut-short start this makes 75, past the 60 at which the
        // first use would have ended, so a leftover timer would show here.
        Step(50);  // as a user might wait before it starts the ring
        EXPECT_TRUE(second.IsActive()) << "nothing left of the first use gives it back";
        second.Animate(1);
        Step();
        // One frame of growth towards 1 gives about 0.51, while the first use stood at 3 or at
        // about 1.33.
        EXPECT_LT(Radius(second), 0.55f) << "from the start radius, not from where the first use stood";
        Step(57);
        EXPECT_TRUE(second.IsActive());
        Step(4);
        EXPECT_FALSE(second.IsActive());
        EXPECT_NEAR(Radius(second), 1, 1e-3f);
    }
}

TEST_F(FireballRingTest, ARingDestroyedOrWithoutItsDrawerFailsNothing) {
    game::FireballExplosionEffect& doomed = Take();
    doomed.Animate(2);
    Step(10);
    engine::Destroy(&doomed.GetSceneObject());
    // Runs past the end the destroyed ring would have had, so a leftover animation or return to
    // the pool would come due here.
    Step(70);

    game::FireballExplosionEffect& bare = Take();
    // Removed before Animate, so the whole second runs without a drawer and the return to the pool
    // cannot depend on one.
    engine::DestroyImmediate(bare.GetSceneObject().GetComponent<game::Donut2D>());
    bare.Animate(2);
    Step(62);
    EXPECT_FALSE(bare.IsActive()) << "it still goes back to its pool";
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

// The one-shot effects go back to their pool on timers of their own: a second use must get its whole time
// even when the first was given back early.
class OneShotEffectTest : public LevelVisualsTest {
protected:
    OneShotEffectTest() {
        // Particles for 0.5 s, gone 0.25 s later; the end callback after 0.1 s.
        engine::Templates::Register(
            VfxPath,
            Node("Vfx", {{{"type", "ParticleSystem"}, {"fields", {{"Duration", 0.5}, {"Loop", false}}}},
                         {{"type", "SimpleVFX"},
                          {"fields",
                           {{"ReleaseDelay", 0.25},
                            {"CallbackDelay", 0.1},
                            {"ParticleSystems", Json::array({RefTo("", "ParticleSystem")})}}}}}));
        engine::Templates::Register(
            EffectPath, Node("Effect", {{{"type", "SimpleEffect"}, {"fields", {{"Duration", 0.5}}}}}));
    }
    static constexpr const char* VfxPath = "Test/Vfx";
    static constexpr const char* EffectPath = "Test/Effect";
};

TEST_F(OneShotEffectTest, EachUseLastsItsWholeTimeOnGameTimeEvenAfterAnEarlyReturn) {
    struct Case {
        const char* Name;
        const char* Path;
        int Frames;  // of its whole time at time scale 1
    };
    // The particle effect lasts 0.5 s plus the release delay of 0.25 s, which is 45 frames; the
    // animated one lasts 0.5 s, which is 30.
    for (const Case c : {Case{"particle effect", VfxPath, 45}, Case{"animated effect", EffectPath, 30}}) {
        SCOPED_TRACE(c.Name);
        auto* first = game::TakePooledView<game::AbstractBaseView>(c.Path);
        ASSERT_NE(first, nullptr);
        Step(10);
        game::ViewGenerator::ReleaseItemView(first);
        auto* second = game::TakePooledView<game::AbstractBaseView>(c.Path);
        ASSERT_EQ(second, first) << "the same view again";

        engine::Time::SetTimeScale(0.5f);
        // At half speed the second use needs 90 or 60 frames and is checked two before that. The
        // first use had 35 or 20 frames left, so its timer would have struck after 70 or 40; a
        // timer on real time would have struck after 45 or 30.
        Step(2 * c.Frames - 2);
        EXPECT_TRUE(second->IsActive()) << "neither the first use's timer nor real time ends it";
        Step(4);
        EXPECT_FALSE(second->IsActive());
        engine::Time::SetTimeScale(1);
    }
}

TEST_F(OneShotEffectTest, AParticleEffectPlaysItsParticlesAndCallsBackOnceAfterItsDelay) {
    auto* vfx = game::TakePooledView<game::SimpleVFX>(VfxPath);
    ASSERT_NE(vfx, nullptr);
    int calls = 0;
    vfx->SetEndCallback([&calls] { ++calls; });
    // Taking the view from the pool is enough to start the particles; the test makes no call to
    // play them.
    EXPECT_TRUE(vfx->ParticleSystem()->IsPlaying());
    // The callback is due after 0.1 s, or six frames, so it is checked at five and at seven.
    Step(5);
    EXPECT_EQ(calls, 0);
    Step(2);
    EXPECT_EQ(calls, 1);
    // Past the 45 frames of its whole time, so going back to the pool must not call back a second
    // time.
    Step(60);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(vfx->IsActive());
}

}  // namespace
