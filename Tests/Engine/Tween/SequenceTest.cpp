/*
 * Builds sequences of tweens over plain floats, moves time by hand and compares the values and the
 * order of recorded callbacks after each step. Most tests call the tween update directly, so the
 * steps are exact; the last one goes through whole app frames to bring in the time scale. Items
 * lie on one timeline, and the tests check where each lands, what value it starts from and what
 * looping, completing, restarting or killing does to it.
 */
#include "Engine/Tween/Sequence.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

constexpr float Tol = 1e-4f;

class SequenceTest : public zktest::EngineTest {
protected:
    // The tween writes through the reference, so the slot must outlive it. Linear easing keeps the
    // expected values proportional to time.
    Tween Linear(float& slot, float end, float duration) {
        return Tweens::To(slot, end, duration).SetEase(Ease::Linear);
    }
    std::function<void()> Mark(std::string what) {
        // The text is captured by value because the callback runs long after this call has
        // returned.
        return [this, what] { events.push_back(what); };
    }
    // Hands the same amount to both arguments, so it makes no difference here which of them a
    // tween follows.
    static void Advance(float seconds) { Tweens::Update(seconds, seconds); }

    float x = 0;
    float y = 0;
    std::vector<std::string> events;
};

TEST_F(SequenceTest, AppendJoinAndInsertTiming) {
    float z = 0;
    // x: 0..1, y joins x (0..2), z appended after both (2..3), then x again inserted at 2.5.
    Sequence s = Tweens::Sequence()
                     .Append(Linear(x, 10, 1))
                     .Join(Linear(y, 20, 2))
                     .Append(Linear(z, 5, 1))
                     .Insert(2.5f, Linear(x, 0, 0.5f));
    // Join starts y together with x, so z begins at 2 and ends at 3. The inserted tween also ends
    // at 3 and adds no length.
    EXPECT_FLOAT_EQ(s.Duration(), 3);
    struct Step {
        float By;
        float X, Y, Z;
    };
    // The times reached are 0.5, 1.5, 2.5, 2.75 and 3. At 2.75 the inserted tween is halfway from
    // 10 back to 0, so x is 5, while z is at three quarters of 5.
    const Step steps[] = {
        {0.5f, 5, 5, 0}, {1.0f, 10, 15, 0}, {1.0f, 10, 20, 2.5f}, {0.25f, 5, 20, 3.75f}, {0.25f, 0, 20, 5},
    };
    for (const auto& step : steps) {
        Advance(step.By);
        EXPECT_NEAR(x, step.X, Tol);
        EXPECT_NEAR(y, step.Y, Tol);
        EXPECT_NEAR(z, step.Z, Tol);
    }
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, LaterItemsStartFromWhereEarlierOnesLeftEvenAcrossOneBigStep) {
    // The single 1.5 s step must finish the first tween before the second reads its start: 10,
    // plus half of the relative 5, is 12.5.
    Tweens::Sequence().Append(Linear(x, 10, 1)).Append(Linear(x, 5, 1).SetRelative());
    Advance(1.5f);
    EXPECT_NEAR(x, 12.5f, Tol);
    Advance(1);
    EXPECT_NEAR(x, 15, Tol);
}

TEST_F(SequenceTest, ItemsNotYetReachedLeaveTheirValueAlone) {
    x = 3;
    Tweens::Sequence().AppendInterval(1).Append(Linear(x, 10, 1));
    Advance(0.5f);
    x = 4;  // someone else owns x until the item starts
    Advance(0.25f);
    EXPECT_EQ(x, 4);
    // The time is now 1.5, half of the tween. It started from the 4 it found and not from the 3 at
    // creation, so x is 4 + 6 / 2 = 7.
    Advance(0.75f);
    EXPECT_NEAR(x, 7, Tol) << "starts from the value it finds";
}

TEST_F(SequenceTest, CallbacksIntervalsAndPrepend) {
    // PrependInterval shifts everything already placed, the inserted callback included: "first"
    // moves to 1, "inserted" to 1.25, "middle" to 1.5, and the tween runs from 1.5 to 2.
    Sequence s = Tweens::Sequence()
                     .AppendCallback(Mark("first"))
                     .AppendInterval(0.5f)
                     .AppendCallback(Mark("middle"))
                     .Append(Linear(x, 1, 0.5f))
                     .InsertCallback(0.25f, Mark("inserted"))
                     .PrependInterval(1)
                     .OnComplete(Mark("complete"));
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    Advance(0.75f);
    EXPECT_TRUE(events.empty());
    // Lands exactly on a callback's time, which already counts as reached. Quarters of a second
    // add up without rounding in a float, so this is dependable.
    Advance(0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"first"}));
    Advance(0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "inserted"}));
    Advance(0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "inserted", "middle"}));
    Advance(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "inserted", "middle", "complete"}));
    EXPECT_EQ(x, 1);
}

TEST_F(SequenceTest, ACallbackOnlySequenceRunsAtTheNextUpdate) {
    Sequence s = Tweens::Sequence().AppendCallback(Mark("call"));
    EXPECT_TRUE(events.empty()) << "not called on creation";
    // Even an update of no length runs a callback placed at time 0 and finishes the sequence.
    Advance(0);
    EXPECT_EQ(events, (std::vector<std::string>{"call"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, Loops) {
    struct Case {
        const char* Name;
        LoopType Type;
        std::vector<std::pair<float, float>> Steps;  // advance by, expected x after
        int Calls;                                   // of the callback at the timeline's start
    };
    // Two seconds per loop, six in all. Restart at 2.25 is 0.25 into the second loop, so x is 2.5;
    // yoyo at the same moment is 0.25 back from the end, so x is 17.5. The callback at the start
    // runs once per loop with restart, but is not repeated where yoyo turns round.
    const Case cases[] = {
        {"restart", LoopType::Restart, {{0.5f, 5}, {1.0f, 15}, {0.75f, 2.5f}, {3.75f, 20}}, 3},
        // Back along the timeline in the second loop, forward again in the third.
        {"yoyo",
         LoopType::Yoyo,
         {{0.5f, 5}, {1.0f, 15}, {0.75f, 17.5f}, {0.5f, 12.5f}, {1.0f, 2.5f}, {2.25f, 20}},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Has to come before the sequence is built and run, since the first tween starts from the
        // value it finds.
        x = 0;
        events.clear();
        // x 0..10 over the first second, then on to 20 over the second.
        Sequence s = Tweens::Sequence()
                         .AppendCallback(Mark("loop"))
                         .Append(Linear(x, 10, 1))
                         .Append(Linear(x, 20, 1))
                         .SetLoops(3, c.Type);
        for (auto [by, expected] : c.Steps) {
            Advance(by);
            EXPECT_NEAR(x, expected, Tol);
        }
        EXPECT_EQ(static_cast<int>(events.size()), c.Calls);
        // Ends whatever the case may have left running, so it cannot write to x during the next
        // one.
        Tweens::KillAll();
    }
}

TEST_F(SequenceTest, NestedSequenceAndEasedItems) {
    // The inner sequence takes up the second from 1 to 2 of the outer one, and its own times count
    // from there.
    Sequence inner = Tweens::Sequence().Append(Linear(y, 4, 1)).AppendCallback(Mark("inner done"));
    Tweens::Sequence()
        .Append(Tweens::To(x, 10, 1).SetEase(Ease::InQuad))
        .Append(inner)
        .OnComplete(Mark("done"));
    Advance(0.5f);
    // The item keeps its own easing inside the sequence: 10 * 0.5^2 = 2.5.
    EXPECT_NEAR(x, 2.5f, Tol);
    Advance(1);
    EXPECT_NEAR(x, 10, Tol);
    EXPECT_NEAR(y, 2, Tol);
    Advance(0.5f);
    // Both fall at time 2; the inner callback comes before the outer completion.
    EXPECT_EQ(events, (std::vector<std::string>{"inner done", "done"}));
}

TEST_F(SequenceTest, KillCompleteAndRestart) {
    // SetAutoKill(false) keeps the sequence after it completes, so that Restart below still has
    // something to play.
    Sequence s = Tweens::Sequence()
                     .Append(Linear(x, 10, 1))
                     .AppendCallback(Mark("call"))
                     .Append(Linear(y, 10, 1))
                     .SetAutoKill(false)
                     .OnComplete(Mark("complete"));
    Advance(0.5f);
    // Jumps from 0.5 to the end: the second tween, not yet begun, still reaches its end value, and
    // the callback passed over still runs.
    s.Complete();
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"call", "complete"}));

    s.Restart();
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0) << "every item goes back to its start value";
    Advance(1.5f);
    EXPECT_NEAR(x, 10, Tol);
    EXPECT_NEAR(y, 5, Tol);
    // The replay passes the callback at 1 again but stops at 1.5, so there is no second
    // "complete".
    EXPECT_EQ(events, (std::vector<std::string>{"call", "complete", "call"}));

    s.Kill();
    EXPECT_FALSE(s.IsActive());
    Advance(1);
    // Kill leaves the values where they were and does not run the completion callback.
    EXPECT_NEAR(y, 5, Tol);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(SequenceTest, ItemTargetDestroyedKillsTheWholeSequence) {
    auto object = SceneObject::Create("Card");
    // A raw pointer, captured by the lambdas below, that is not valid once the object is
    // destroyed.
    Transform* transform = &object->GetTransform();
    Tweens::Sequence()
        .Append(Linear(x, 1, 1))
        .Append(Tweens::To([transform] { return transform->LocalPosition().x; },
                           [transform](float v) {
                               transform->SetLocalPosition({v, 0, 0});
                           },
                           5, 1)
                    .SetTarget(transform))
        .AppendCallback([transform] {
            transform->SetLocalScale({2, 2, 2});
        })
        .OnComplete(Mark("complete"))
        .OnKill(Mark("kill"));
    Advance(0.5f);
    // Happens at 0.5, before the item that targets the transform begins at 1. The next update must
    // end the whole sequence without calling the lambdas, and with the kill callback only.
    DestroyImmediate(object);
    Advance(2);
    EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, RefusesWhatCannotJoin) {
    // Runs for 0.1 s by itself, which is enough for Append to refuse it; it stays an independent
    // tween.
    Tween started = Linear(x, 1, 1);
    Advance(0.1f);
    Sequence s = Tweens::Sequence().Append(started);
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "already started"));
    EXPECT_FALSE(started.IsNested());

    Tween item = Linear(y, 1, 1);
    s.Append(item);
    Tweens::Sequence().Append(item);
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "already in a sequence"));
    s.Append(s);
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "cannot hold itself"));
    // Of all the attempts only the first append of item was accepted, so the length is its one
    // second.
    EXPECT_FLOAT_EQ(s.Duration(), 1);

    // A nested tween is the sequence's to control.
    item.Kill();
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "inside a sequence"));
    EXPECT_TRUE(item.IsActive());

    // Once the sequence is running its timeline is fixed, so the interval below is refused and the
    // length stays 1.
    Advance(0.5f);
    s.AppendInterval(3);
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "already started"));
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    Advance(0.5f);
    EXPECT_EQ(y, 1);
    EXPECT_FALSE(item.IsActive()) << "gone with its sequence";
}

TEST_F(SequenceTest, RealTimeSequenceIgnoresTimeScale) {
    Tweens::Sequence().Append(Linear(x, 60, 1)).SetUpdate(true);
    Tweens::Sequence().Append(Linear(y, 60, 1));
    Time::SetTimeScale(0);
    // With the time scale at 0 the ordinary sequence stands still, while the one with
    // SetUpdate(true) goes on. Reaching 30 of 60 means that the 30 frames made up half a second.
    Step(30);
    EXPECT_NEAR(x, 30, 1e-3f);
    EXPECT_EQ(y, 0);
}

}  // namespace
}  // namespace engine
