/*
 * Runs tweens through known time steps and checks the values they write, the state of their
 * handles, the order of their callbacks and what gets logged. A typical test creates a tween on a
 * variable, moves time forward and compares the variable with a figure worked out by hand. Tests
 * that use Advance call Tweens::Update directly, while those that use Step let the application's
 * own frame do it. Running tweens sit behind static functions, not in the fixture, so ActiveCount
 * and KillAll cover whatever is active at that moment, whoever made it.
 */
#include "Engine/Tween/Tweens.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/StaticReset.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/MathAssertions.h"

namespace engine {
namespace {

// Slack for values read part-way through a tween. End values are mostly compared with EXPECT_EQ
// instead, because a finished tween has to land on its end exactly.
constexpr float Tol = 1e-4f;

class TweenTest : public zktest::EngineTest {
protected:
    // A float tween of `value` with its callbacks written to `events`.
    Tween Track(float end, float duration) {
        // The ease is set to Linear so that expected values are plain proportions; without it the
        // default OutQuad would apply.
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnStart([this] { events.push_back("start"); })
            .OnComplete([this] { events.push_back("complete"); })
            .OnKill([this] { events.push_back("kill"); });
    }
    // Both arguments get the same figure, so tweens on game time and tweens on real time advance
    // alike.
    static void Advance(float seconds) { Tweens::Update(seconds, seconds); }

    float value = 0;
    std::vector<std::string> events;
};

TEST_F(TweenTest, RunsToTheEndThenCompletesAndLeaves) {
    Tween t = Track(10, 1);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(value, 0) << "nothing happens before the first update";
    // A quarter of the one second duration on a linear run from 0 to 10 gives 2.5.
    Advance(0.25f);
    EXPECT_NEAR(value, 2.5f, Tol);
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    Advance(0.75f);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // Time goes on after the tween has left: the value must stay put and no callback may fire a
    // second time.
    Advance(1);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Tweens::To(value, 10, 1);
    Advance(0.5f);
    // OutQuad at half time is 1 - (1 - 0.5)^2 = 0.75, so 7.5 of 10. A linear ease would give 5.
    EXPECT_NEAR(value, 7.5f, Tol);
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        const char* Name;
        int Loops;
        LoopType Type;
        std::vector<std::pair<float, float>> Steps;  // advance by, expected value after
        bool EndsActive;
    };
    // Steps add up on one tween. For "yoyo", 1.25 s is a quarter of the way back, 10 - 2.5 = 7.5,
    // and 2 s is back at 0. For "incremental", 1.5 s is one whole loop plus half of the next, 10 +
    // 5 = 15. "incremental forever" crosses ten loop ends in a single update: 10 * 10 + 5 = 105.
    const Case cases[] = {
        {"restart", 2, LoopType::Restart, {{0.5f, 5}, {0.75f, 2.5f}, {0.75f, 10}}, false},
        {"yoyo", 2, LoopType::Yoyo, {{0.5f, 5}, {0.75f, 7.5f}, {0.75f, 0}}, false},
        {"incremental", 3, LoopType::Incremental, {{0.5f, 5}, {1.0f, 15}, {1.5f, 30}}, false},
        {"yoyo forever", -1, LoopType::Yoyo, {{1.25f, 7.5f}, {4.0f, 7.5f}, {0.75f, 0}}, true},
        {"incremental forever", -1, LoopType::Incremental, {{10.5f, 105}}, true},
        {"zero counts as once", 0, LoopType::Restart, {{1.5f, 10}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        value = 0;
        Tween t = Tweens::To(value, 10, 1).SetEase(Ease::Linear).SetLoops(c.Loops, c.Type);
        for (auto [by, expected] : c.Steps) {
            Advance(by);
            EXPECT_NEAR(value, expected, Tol);
        }
        EXPECT_EQ(t.IsActive(), c.EndsActive);
        // The two forever cases are still active here and would go on writing `value` during the
        // next case.
        Tweens::KillAll();
    }
}

TEST_F(TweenTest, RelativeEndIsReadWhenTheTweenStarts) {
    value = 5;
    Tweens::To(value, 3, 1).SetEase(Ease::Linear).SetRelative();
    value = 7;  // changed after creation, before the first update
    Advance(0.5f);
    // The start is read as 7 at the first update, so half of the relative 3 gives 8.5. Reading it
    // at creation, when it was 5, would give 6.5.
    EXPECT_NEAR(value, 8.5f, Tol);
    Advance(0.5f);
    EXPECT_NEAR(value, 10, Tol);
}

TEST_F(TweenTest, DelayHoldsTheStart) {
    value = 1;
    Tween t = Track(11, 1).SetDelay(0.5f);
    Advance(0.4f);
    value = 1;
    EXPECT_TRUE(events.empty()) << "not started during the delay";
    // 0.6 s have passed in total, which is 0.1 s beyond the delay: 1 + 0.1 * 10 = 2. The overshoot
    // past the delay counts towards the tween and is not dropped.
    Advance(0.2f);
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    EXPECT_NEAR(value, 2, Tol);
    // Elapsed includes the delay, so it reads 0.6 and not 0.1.
    EXPECT_NEAR(t.Elapsed(), 0.6f, Tol);
    Advance(1.0f);
    EXPECT_EQ(value, 11);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillLeavesTheValueWhereItStands) {
    Tween t = Track(10, 1);
    Advance(0.5f);
    // A plain Kill fires the kill callback but not the complete one, and it writes no end value.
    t.Kill();
    EXPECT_EQ(events, (std::vector<std::string>{"start", "kill"}));
    EXPECT_NEAR(value, 5, Tol);
    EXPECT_FALSE(t.IsActive());
    Advance(1);
    EXPECT_NEAR(value, 5, Tol);
    t.Kill();
    EXPECT_EQ(events.size(), 2u) << "a second kill does nothing";
}

TEST_F(TweenTest, KillCompletingAndCompleteJumpToTheEnd) {
    Tween a = Track(10, 1);
    Advance(0.25f);
    // Kill(true) first jumps to the end and fires "complete", then fires "kill", the same order as
    // a natural finish.
    a.Kill(true);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));

    // Complete before the first update (inside the delay) still starts it, then ends it.
    events.clear();
    value = 0;
    Tween b = Track(4, 1).SetDelay(5).SetRelative();
    // Changed after creation to show which start the relative end is added to.
    value = 2;
    b.Complete();
    // Completing forces the start, which reads 2, and the relative 4 is added to that: 6. A start
    // read at creation would give 4.
    EXPECT_EQ(value, 6);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTest, CompletingAForeverLoopEndsItsCurrentLoop) {
    Tween t = Tweens::To(value, 10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Advance(1.5f);  // in the second loop, on the way back
    EXPECT_NEAR(value, 5, Tol);
    t.Complete();
    // A loop without end has no final value, so Complete takes the end of the loop it is in. The
    // second yoyo loop runs from 10 back to 0, hence 0 and not 10.
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RealTimeRunsWhileTimeScaleIsZeroGameTimeStandsStill) {
    float game = 0;
    float real = 0;
    Tweens::To(game, 60, 1).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on real time, which the time scale does not slow.
    Tweens::To(real, 60, 1).SetEase(Ease::Linear).SetUpdate(true);
    Step(6);  // 0.1 s at scale 1
    EXPECT_NEAR(game, 6, 1e-3f);
    EXPECT_NEAR(real, 6, 1e-3f);
    Time::SetTimeScale(0);
    // 30 frames are 0.5 s of real time, so the real-time tween gains 30 and reaches 36 while the
    // other stays at 6.
    Step(30);
    EXPECT_NEAR(game, 6, 1e-3f);
    EXPECT_NEAR(real, 36, 1e-3f);
    Time::SetTimeScale(1);
    Step(6);
    EXPECT_NEAR(game, 12, 1e-3f);
}

TEST_F(TweenTest, AdvancedOncePerFrameByTheApplication) {
    Tween t = Tweens::To(value, 60, 1).SetEase(Ease::Linear);
    // No call to Tweens::Update here: running frames must be enough. Three frames of 1/60 s at 60
    // per second give 3; a second update per frame would give 6.
    Step(3);
    EXPECT_NEAR(value, 3, 1e-3f);
    EXPECT_NEAR(t.Elapsed(), 3.0f / 60, 1e-5f);
}

TEST_F(TweenTest, DestroyedTargetKillsTheTweenWithoutTouchingIt) {
    auto object = SceneObject::Create("Mover");
    Transform* transform = &object->GetTransform();
    // No SetTarget is needed here: Move ties the tween to the transform by itself, as its kill
    // after the destruction shows.
    Tween move = Tweens::Move(*transform, {10, 0, 0}, 1).OnComplete([this] { events.push_back("complete"); });
    move.OnKill([this] { events.push_back("kill"); });
    // A raw-pointer setter: only the target keeps it from reading freed memory.
    Tween raw = Tweens::To([transform] { return transform->LocalScale().x; },
                           [transform](float s) {
                               transform->SetLocalScale({s, s, s});
                           },
                           3, 1)
                    .SetTarget(transform)
                    .OnKill([this] { events.push_back("raw kill"); });
    Advance(0.5f);
    EXPECT_TRUE(Tweens::IsTweening(transform));
    // Removes the object at once, while both tweens are half-way and still hold its address.
    DestroyImmediate(object);
    Advance(0.5f);
    // Both end as killed, in the order they were made, and "complete" is absent because a tween
    // that lost its target has not finished.
    EXPECT_EQ(events, (std::vector<std::string>{"kill", "raw kill"}));
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(raw.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DeferredDestroyInsideTheFrameIsSeenAtTheTweenStep) {
    auto object = SceneObject::Create("Mover");
    Tween move = Tweens::LocalMove(object->GetTransform(), {10, 0, 0}, 1);
    Step();
    // Destroy, unlike DestroyImmediate, leaves the removal to the frame, so the test runs further
    // frames before it looks at the tween.
    Destroy(object);
    Step(2);
    EXPECT_FALSE(object);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, KillByTarget) {
    auto a = SceneObject::Create("A");
    auto b = SceneObject::Create("B");
    Transform& ta = a->GetTransform();
    Tweens::LocalMove(ta, {1, 1, 1}, 1);
    // The scale tween is targeted at `ta`, but it sits inside a sequence that is given no target
    // of its own.
    Tweens::Sequence().Append(Tweens::Scale(ta, 2, 1)).OnKill([this] { events.push_back("sequence kill"); });
    Tween other = Tweens::LocalMove(b->GetTransform(), {1, 1, 1}, 1);
    Tween byObject = Tweens::To(value, 1, 1).SetTarget(a.Get());
    Advance(0.1f);

    // The 2 are the move and the sequence: a target found inside a sequence ends the sequence as a
    // whole, which its kill callback confirms.
    EXPECT_EQ(Tweens::Kill(&ta), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"sequence kill"}));
    EXPECT_FALSE(Tweens::IsTweening(&ta));
    EXPECT_TRUE(byObject.IsActive()) << "the object and its transform are different targets";
    // The second argument completes the tween before killing it, so `value` jumps from about 0.1
    // to 1.
    EXPECT_EQ(Tweens::Kill(a.Get(), true), 1);
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(other.IsActive());
    EXPECT_TRUE(Tweens::IsTweening(&b->GetTransform()));
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
}

TEST_F(TweenTest, CallbackThatKillsItsOwnTween) {
    // Declared before it is assigned so that the callback can capture it by reference; by the time
    // the callback runs, it holds the real tween.
    Tween t;
    t = Track(10, 1).OnUpdate([&t, this] {
        if (value >= 5) {
            t.Kill();
        }
    });
    Advance(0.25f);
    // This update brings the value to 5 and then the callback kills the tween from within. The
    // value stays written and "kill" is recorded once.
    Advance(0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "kill"}));
    EXPECT_FALSE(t.IsActive());
    Advance(1);
    EXPECT_NEAR(value, 5, Tol);
}

TEST_F(TweenTest, CallbackThatStartsAnotherTweenWaitsForTheNextUpdate) {
    float second = 0;
    Tween next;
    Track(1, 0.5f).OnComplete([&] {
        events.push_back("complete");
        next = Tweens::To(second, 10, 1).SetEase(Ease::Linear);
    });
    Advance(0.5f);
    EXPECT_TRUE(next.IsActive());
    EXPECT_EQ(second, 0) << "made during an update, first advanced by the next one";
    // The new tween has seen only this half second, so it stands at 5. Had it also been advanced
    // by the update that created it, it would already be at 10.
    Advance(0.5f);
    EXPECT_NEAR(second, 5, Tol);
}

TEST_F(TweenTest, CallbackKillingEverythingDuringAnUpdate) {
    float other = 0;
    // KillAll runs while the update is still working through the tweens, with `later` waiting
    // behind this one.
    Track(10, 1).OnUpdate([] { Tweens::KillAll(); });
    Tween later = Tweens::To(other, 10, 1);
    Advance(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "kill"}));
    EXPECT_FALSE(later.IsActive());
    EXPECT_EQ(other, 0) << "killed before its turn came";
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ExceptionInACallbackIsLoggedAndKillsOnlyThatTween) {
    float other = 0;
    // The exception must not leave Tweens::Update: it ends this tween with "kill" and no
    // "complete", and the same update still carries `good` to 5.
    Tween bad = Track(10, 1).OnUpdate([] { throw std::runtime_error("boom"); });
    Tween good = Tweens::To(other, 10, 1).SetEase(Ease::Linear);
    Advance(0.5f);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "boom"));
    EXPECT_FALSE(bad.IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"start", "kill"}));
    EXPECT_NEAR(other, 5, Tol);
    EXPECT_TRUE(good.IsActive());
}

TEST_F(TweenTest, HandleOfAGoneTweenDoesNothing) {
    Tween none;
    // On an empty handle the setters can still be chained. FAIL() in the callback makes the test
    // fail should it ever be stored and run.
    none.SetEase(Ease::OutBack).SetDelay(1).SetLoops(3).OnComplete([] { FAIL(); });
    none.Kill();
    none.Complete();
    none.Restart();
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(none.IsPlaying());
    EXPECT_EQ(none.Duration(), 0);

    Tween done = Tweens::To(value, 1, 0);
    Advance(0.01f);
    EXPECT_EQ(value, 1) << "zero duration completes at the next update";
    EXPECT_FALSE(done.IsActive());
    // This handle once had a tween, which has completed and gone. A kill callback added now must
    // not run, even though Kill(true) follows.
    done.SetDelay(2).OnKill([] { FAIL(); });
    done.Kill(true);
    done.Rewind();
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, PauseRestartRewindAndAutoKillOff) {
    // Without automatic killing the tween outlives its completion, which is what lets Restart,
    // Rewind and Play work on it later.
    Tween t = Track(10, 1).SetAutoKill(false);
    Advance(0.5f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // Time spent paused is not made up afterwards: the next half second after Play takes the value
    // from 5 to 10.
    Advance(0.5f);
    EXPECT_NEAR(value, 5, Tol);
    t.Play();
    Advance(0.5f);
    EXPECT_EQ(value, 10);
    EXPECT_TRUE(t.IsActive()) << "kept after completing";
    EXPECT_TRUE(t.IsComplete());
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));

    // Restart writes the start value straight away and keeps playing, whereas Rewind further down
    // writes it and leaves the tween paused.
    t.Restart();
    EXPECT_EQ(value, 0) << "back at the start value at once";
    Advance(0.25f);
    EXPECT_NEAR(value, 2.5f, Tol);
    t.Rewind();
    EXPECT_EQ(value, 0);
    Advance(0.5f);
    EXPECT_EQ(value, 0) << "rewound tweens wait paused";
    t.Play();
    Advance(1);
    // Two completions but a single "start": running again from the beginning does not fire the
    // start callback anew. "kill" is still missing, because completing does not kill this tween.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "complete"}));
    t.Kill();
    EXPECT_EQ(events.back(), "kill");
}

TEST_F(TweenTest, TransformAndValueFactories) {
    auto object = SceneObject::Create("Thing");
    auto rectObject = SceneObject::CreateWithRect("Panel");
    Transform& t = object->GetTransform();
    // The cast relies on CreateWithRect giving the object a RectTransform as its transform.
    auto& rect = static_cast<RectTransform&>(rectObject->GetTransform());
    t.SetLocalPosition({0, 2, 0});
    Color color{1, 0, 0, 1};
    Color faded{0, 1, 0, 1};
    // Starts outside the range 2 to 4, so a setter that did not run would show up.
    float driven = -1;

    Tweens::Move(t, {4, 2, 0}, 1).SetEase(Ease::Linear);
    // Shares y with the Move above, whose own y goes from 2 to 2. The expected y of 4, half-way
    // from 2 to 6, shows that Move does not undo this tween.
    Tweens::LocalMoveY(t, 6, 1).SetEase(Ease::Linear);
    Tweens::Scale(t, 3, 1).SetEase(Ease::Linear);
    Tweens::AnchorPos(rect, {100, -50}, 1).SetEase(Ease::Linear);
    Tweens::SizeDelta(rect, {200, 300}, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color{0, 0, 1, 0}, 1)
        .SetEase(Ease::Linear);
    Tweens::Fade([&] { return faded; }, [&](Color c) { faded = c; }, 0, 1).SetEase(Ease::Linear);
    Tweens::Value(2, 4, 1, [&](float v) { driven = v; }).SetEase(Ease::Linear);
    Advance(0.5f);

    EXPECT_TRUE(zktest::NearVector(t.Position(), {2, 4, 0}, Tol)) << "x moved and y moved on its own tween";
    EXPECT_TRUE(zktest::NearVector(t.LocalScale(), {2, 2, 2}, Tol));
    EXPECT_TRUE(zktest::NearVector(rect.AnchoredPosition(), {50, -25}, Tol));
    // The midpoint of {150, 200} on the way to {200, 300} means that a new rect starts with a size
    // of 100 by 100.
    EXPECT_TRUE(zktest::NearVector(rect.SizeDelta(), {150, 200}, Tol));
    EXPECT_NEAR(color.r, 0.5f, Tol);
    EXPECT_NEAR(color.b, 0.5f, Tol);
    EXPECT_NEAR(color.a, 0.5f, Tol);
    EXPECT_EQ(faded.g, 1) << "a fade leaves the colour alone";
    EXPECT_NEAR(faded.a, 0.5f, Tol);
    EXPECT_NEAR(driven, 3, Tol);
}

TEST_F(TweenTest, Rotations) {
    auto object = SceneObject::Create("Turner");
    Transform& t = object->GetTransform();
    struct Case {
        const char* Name;
        Vector3 From;
        // A function and not a ready tween, because the tween may only be made once the loop has
        // set the case's starting rotation.
        std::function<Tween()> Make;
        Vector3 Halfway;
        Vector3 End;
    };
    // From 350 to 10 the short way is 20 degrees through 0, so half-way is 0. Beyond360 takes the
    // numbers as they stand: 340 degrees backwards, with 180 half-way. The relative turn adds half
    // of -360 to 30 and gives -150, then ends at -330, the same rotation as 30.
    const Case cases[] = {
        {"fast",
         {0, 0, 0},
         [&] {
             return Tweens::LocalRotate(t, {0, 90, 0}, 1);
         },
         {0, 45, 0},
         {0, 90, 0}},
        {"fast takes the short way",
         {0, 350, 0},
         [&] {
             return Tweens::LocalRotate(t, {0, 10, 0}, 1);
         },
         {0, 0, 0},
         {0, 10, 0}},
        {"beyond 360 takes the angles",
         {0, 350, 0},
         [&] {
             return Tweens::LocalRotate(t, {0, 10, 0}, 1, RotateMode::Beyond360);
         },
         {0, 180, 0},
         {0, 10, 0}},
        {"relative full turn",
         {0, 0, 30},
         [&] {
             return Tweens::Rotate(t, {0, 0, -360}, 1).SetRelative();
         },
         {0, 0, -150},
         {0, 0, 30}},
        {"quaternion",
         {0, 0, 0},
         [&] { return Tweens::RotateQuaternion(t, Quaternion::Euler(90, 0, 0), 1); },
         {45, 0, 0},
         {90, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        t.SetLocalEulerAngles(c.From);
        c.Make().SetEase(Ease::Linear);
        Advance(0.5f);
        // Rotations are compared as quaternions, since different Euler angles can describe the
        // same one, such as -150 and 210.
        EXPECT_TRUE(t.LocalRotation() == Quaternion::Euler(c.Halfway))
            << "at " << t.LocalEulerAngles().x << ", " << t.LocalEulerAngles().y << ", "
            << t.LocalEulerAngles().z;
        Advance(0.5f);
        EXPECT_TRUE(t.LocalRotation() == Quaternion::Euler(c.End));
    }
}

TEST_F(TweenTest, SpinLoopsContinueFromWhereTheLastEnded) {
    auto object = SceneObject::Create("Spinner");
    Transform& t = object->GetTransform();
    Tweens::LocalRotate(t, {0, 0, -360}, 1)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental)
        .SetUpdate(true);
    // A quarter second turns by -90. The fifth step is in the second loop, which builds on the
    // -360 of the first: -360 - 90 = -450.
    for (float expected : {-90.0f, -180.0f, -270.0f, -360.0f, -450.0f}) {
        Advance(0.25f);
        EXPECT_TRUE(t.LocalRotation() == Quaternion::Euler(0, 0, expected)) << expected;
    }
}

TEST_F(TweenTest, CurveEase) {
    // The curve reaches 1 at half time and holds it. At 0.25 s it gives 0.5, so the value is 5; at
    // 0.75 s it is already at the end value of 10.
    Tweens::To(value, 10, 1).SetEase(SampledCurve({{0, 0}, {0.5f, 1}, {1, 1}}));
    Advance(0.25f);
    EXPECT_NEAR(value, 5, Tol);
    Advance(0.5f);
    EXPECT_NEAR(value, 10, Tol);
}

TEST_F(TweenTest, MissingGetterOrSetterMakesNothing) {
    // The getter is an empty std::function. The factory logs an error and returns an inactive
    // handle, so the caller can go on using it without a check.
    Tween t = Tweens::To(
        std::function<float()>{}, [](float) {}, 1, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "getter and a setter"));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, UpdateFromInsideACallbackIsIgnored) {
    // Were the nested update carried out, it would add a whole second and finish the tween at 10.
    // The value of 5 shows it was dropped.
    Track(10, 1).OnUpdate([] { Tweens::Update(1, 1); });
    Advance(0.5f);
    EXPECT_NEAR(value, 5, Tol);
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "inside a tween callback"));
}

TEST_F(TweenTest, StaticResetDropsEveryTweenSilently) {
    Track(10, 1);
    // A sequence counts as one active tween, hence 2 together with the tracked one.
    Tweens::Sequence().AppendInterval(1);
    EXPECT_EQ(Tweens::ActiveCount(), 2);
    StaticReset::ResetAll();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // Unlike KillAll, the reset runs no kill callbacks.
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace engine
