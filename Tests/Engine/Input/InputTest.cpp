/*
 * Feeds raw input events, steps the frame loop and reads back what a game would see through the
 * static Input getters. Fed events wait in a queue until the next Step, so a getter called between
 * Feed and Step still shows the previous frame. Downs, ups and wheel turns last one frame, while
 * held buttons, keys and touches stay until their release or end arrives. A test therefore has to
 * feed, step and check in that order, one Step per frame it wants to look at.
 */
#include "Engine/Input/Input.h"

#include <gtest/gtest.h>

#include <limits>

#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

class InputTest : public zktest::EngineTest {};

// The three answers for one button in one frame, compared as a whole: a press is {true, true,
// false}, a hold {false, true, false}, a release {false, false, true}.
struct ButtonFrame {
    bool Down;
    bool Held;
    bool Up;
};

::testing::AssertionResult ButtonIs(int button, ButtonFrame expected) {
    ButtonFrame got{Input::GetMouseButtonDown(button), Input::GetMouseButton(button),
                    Input::GetMouseButtonUp(button)};
    if (got.Down == expected.Down && got.Held == expected.Held && got.Up == expected.Up) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "button " << button << ": down " << got.Down << " held " << got.Held << " up " << got.Up;
}

TEST_F(InputTest, FedChangesTakeEffectAtTheNextInputStepAndLastOneFrame) {
    Input::FeedMousePosition({100, 200});
    Input::FeedMouseButton(0, true);
    EXPECT_TRUE(ButtonIs(0, {false, false, false}));
    // Positions are fed in two dimensions but read as a Vector3 whose z is 0.
    EXPECT_EQ(Input::MousePosition(), (Vector3{0, 0, 0}));

    Step();
    EXPECT_TRUE(ButtonIs(0, {true, true, false}));
    EXPECT_EQ(Input::MousePosition(), (Vector3{100, 200, 0}));
    Step();
    EXPECT_TRUE(ButtonIs(0, {false, true, false}));

    Input::FeedMouseButton(0, false);
    Step();
    EXPECT_TRUE(ButtonIs(0, {false, false, true}));
    Step();
    EXPECT_TRUE(ButtonIs(0, {false, false, false}));
    // Other buttons never moved; unknown ones are never down.
    EXPECT_TRUE(ButtonIs(1, {false, false, false}));
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetMouseButton(-1));
}

// If both events landed in one step, the press would be over before any frame could see it. The
// release is held back for the following step, for buttons and keys alike.
TEST_F(InputTest, APressAndReleaseFedTogetherArriveInTwoFrames) {
    Input::FeedMouseButton(0, true);
    Input::FeedMouseButton(0, false);
    Input::FeedKey(KeyCode::D, true);
    Input::FeedKey(KeyCode::D, false);
    Step();
    EXPECT_TRUE(ButtonIs(0, {true, true, false}));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::D));
    Step();
    EXPECT_TRUE(ButtonIs(0, {false, false, true}));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));
    EXPECT_FALSE(Input::GetKey(KeyCode::D));
    Step();
    EXPECT_TRUE(ButtonIs(0, {false, false, false}));
}

TEST_F(InputTest, KeysReportDownHeldAndUpAndTheBackKeyIsEscape) {
    Input::FeedKey(KeyCode::Alpha1, true);
    Input::FeedKey(KeyCode::Escape, true);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Alpha1));
    EXPECT_TRUE(Input::GetKey(KeyCode::Alpha1));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Alpha2));
    // The back key reads the same Escape press and, like GetKeyDown, is true for one frame only.
    EXPECT_TRUE(Input::BackKeyDown());
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Alpha1));
    EXPECT_TRUE(Input::GetKey(KeyCode::Alpha1));
    EXPECT_FALSE(Input::BackKeyDown());
    // A repeated press is no new press.
    Input::FeedKey(KeyCode::Alpha1, true);
    Step();
    // Alpha1 was never released, so it is still held from the first press and the repeat makes no
    // new down edge.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Alpha1));
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
}

TEST_F(InputTest, ATouchGoesThroughItsPhasesAndLeavesAfterItEnds) {
    Input::FeedTouch(3, TouchPhase::Began, {10, 20});
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    // GetTouch takes a place in the list, not a finger id: finger 3 is the only touch, so it sits
    // at index 0.
    EXPECT_EQ(Input::GetTouch(0).FingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Began);
    // The pointer follows the first finger.
    EXPECT_EQ(Input::MousePosition(), (Vector3{10, 20, 0}));

    Step();
    // Nothing was fed for this step; a finger that is down stays listed and turns Stationary.
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Stationary);

    Input::FeedTouch(3, TouchPhase::Moved, {15, 18});
    Step();
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Moved);
    // The delta is the new position minus the last one: 15 - 10 = 5 and 18 - 20 = -2.
    EXPECT_EQ(Input::GetTouch(0).DeltaPosition, (Vector2{5, -2}));
    EXPECT_EQ(Input::MousePosition(), (Vector3{15, 18, 0}));

    Input::FeedTouch(3, TouchPhase::Ended, {15, 18});
    Step();
    // An ended touch stays in the list for one more frame, so code that polls can see the Ended
    // phase. It is gone after the next step.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, ATapFedAtOnceBeginsInOneFrameAndEndsInTheNext) {
    Input::FeedTouch(1, TouchPhase::Began, {5, 5});
    Input::FeedTouch(1, TouchPhase::Ended, {6, 5});
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Began);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
    // The end's position waits along with its phase, so {6, 5} shows up only now.
    EXPECT_EQ(Input::GetTouch(0).Position, (Vector2{6, 5}));
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, TouchesThatBreakTheirLifeCycleAreLoggedAndDropped) {
    // Finger 4 has no Began before this, so no touch is made out of the move.
    Input::FeedTouch(4, TouchPhase::Moved, {1, 1});
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "never began"));

    Input::FeedTouch(4, TouchPhase::Began, {1, 1});
    Step();
    Input::FeedTouch(4, TouchPhase::Began, {2, 2});
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    // The second Began is dropped whole: the finger keeps its first position instead of jumping to
    // {2, 2}.
    EXPECT_EQ(Input::GetTouch(0).Position, (Vector2{1, 1}));
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "began again"));
}

TEST_F(InputTest, SecondFingerIsListedAfterTheFirst) {
    Input::FeedTouch(1, TouchPhase::Began, {1, 1});
    Input::FeedTouch(2, TouchPhase::Began, {9, 9});
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).FingerId, 2);
    // The pointer stays with finger 1 although finger 2 was fed later.
    EXPECT_EQ(Input::MousePosition(), (Vector3{1, 1, 0}));
}

TEST_F(InputTest, WheelTurnsFedBeforeAStepAddUpAndLastOneFrame) {
    Input::FeedMouseScroll({0, 1});
    Input::FeedMouseScroll({0.5f, 2});
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, 0}));
    Step();
    // The two turns are summed per axis: 0 + 0.5 = 0.5 and 1 + 2 = 3.
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0.5f, 3}));
    Input::FeedMouseScroll({0, std::numeric_limits<float>::quiet_NaN()});
    Step();
    // Zero shows two things: the earlier turn has run out, and the NaN did not get into the sum,
    // where it would have stuck.
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, 0}));
    EXPECT_TRUE(Logs().Contains("Mouse wheel turn that is not a number; dropped"));
}

TEST_F(InputTest, ResetForgetsStateAndWhatWasFed) {
    Input::SetTouchDevice(true);
    Input::FeedMouseButton(0, true);
    Step();
    // The button has already been applied by a step, while this key is still queued when Reset
    // comes, so both kinds of leftovers are covered.
    Input::FeedKey(KeyCode::A, true);
    Input::Reset();
    EXPECT_FALSE(Input::IsTouchDevice());
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The step matters: a key left in the queue would only show up after it.
    Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

}  // namespace
}  // namespace engine
