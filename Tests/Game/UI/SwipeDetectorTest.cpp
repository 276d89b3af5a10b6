/*
 * Feeds mouse input to a swipeable card inside a horizontal scroll strip and checks who gets each
 * gesture. The detector either reports a swipe through OnVerticalSwipe, which the fixture records
 * in a list, or hands the drag to the parent scroll view, which shows as movement of the strip's
 * content. Tests put the strip at -200 before pressing, since the card lies under the pointer's
 * start point only then. The last test leaves the card aside and covers the scroll view with
 * limited overscroll.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Core/Math/Mathf.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask2D.h"
#include "Source/Game/UI/Pointer/LimitedElasticScrollRect.h"
#include "Source/Game/UI/Pointer/UISwipeDetector.h"
#include "Tests/Support/MathAssertions.h"
#include "Tests/Support/UiFixture.h"

namespace game {
namespace {

using engine::Vector2;

class SwipeDetectorTest : public zktest::UiTest {
protected:
    SwipeDetectorTest() {
        // The card strip: a viewport across the bottom of the screen, its content three times as wide.
        engine::SceneObject& view = Element("Strip", {0, 0}, {1080, 300});
        view.AddComponent<engine::Image>();
        view.AddComponent<engine::RectMask2D>();
        engine::SceneObject& content = Element("Content", {0, 0}, {3240, 300}, &view);
        _strip = &view.AddComponent<engine::ScrollRect>();
        _strip->Content = &RectOf(content);
        // The strip moves sideways only, and without inertia it stops where the pointer leaves it,
        // so its final position can be computed exactly.
        _strip->Vertical = false;
        _strip->Inertia = false;
        // With the content scrolled 200 to the left, the card lies at 100..300 on the screen.
        engine::SceneObject& card = Element("Card", {300, 50}, {200, 200}, &content);
        card.AddComponent<engine::Image>();
        _card = &card.AddComponent<UISwipeDetector>();
        _card->SetParentScrollRect(_strip);
        // The callback captures the fixture and appends to its list, so a test can check both how
        // many swipes came and where they pointed.
        _card->OnVerticalSwipe.Add([this](Vector2 d) { _swipes.push_back(d); });
    }

    float StripX() const { return _strip->Content->AnchoredPosition().x; }

    // A drag of length 200 from the card's middle at the angle from horizontal, in four steps.
    void DragAt(float degrees) {
        // The angle is in degrees, counted anticlockwise from the right: 0 drags right, 180 left
        // and -90 down. The four steps are 50 pixels each.
        float rad = degrees * engine::Mathf::Deg2Rad;
        Vector2 from{200, 150};
        Drag(from, from + Vector2{std::cos(rad), std::sin(rad)} * 200, 4);
    }

    engine::ScrollRect* _strip = nullptr;
    UISwipeDetector* _card = nullptr;
    std::vector<Vector2> _swipes;
};

struct AngleCase {
    float Degrees;
    bool Swipe;
};

TEST_F(SwipeDetectorTest, AMostlyVerticalDragIsASwipeAndAMostlyHorizontalOneScrollsTheStrip) {
    // The limit between scrolling and swiping lies somewhere between 10 and 30 degrees from
    // horizontal, so a drag at 30 already counts as a swipe.
    for (const AngleCase& c : {AngleCase{0, false}, AngleCase{10, false}, AngleCase{-10, false}, AngleCase{30, true},
                               AngleCase{80, true}, AngleCase{180, false}, AngleCase{-90, true}}) {
        SCOPED_TRACE(c.Degrees);
        _swipes.clear();
        // Starting at -200 also leaves room for the strip to move 150 to the right without running
        // past its end at 0.
        _strip->Content->SetAnchoredPosition({-200, 0});
        float before = StripX();
        DragAt(c.Degrees);
        if (c.Swipe) {
            ASSERT_EQ(_swipes.size(), 1u);
            float rad = c.Degrees * engine::Mathf::Deg2Rad;
            // The reported swipe is a direction of length 1, not the 200-pixel drag itself.
            EXPECT_TRUE(zktest::NearVector(_swipes[0], Vector2{std::cos(rad), std::sin(rad)}, 1e-3f));
            EXPECT_FLOAT_EQ(StripX(), before);
        } else {
            EXPECT_TRUE(_swipes.empty());
            // The strip followed the pointer from where the drag began (after its first step).
            float expected = before + 150 * std::cos(c.Degrees * engine::Mathf::Deg2Rad);
            // The first 50-pixel step starts the drag and does not move the strip, which leaves
            // 150. At 10 degrees that is 150 * 0.985 = 147.7, so the strip ends near -52.3.
            EXPECT_NEAR(StripX(), expected, 1e-2);
        }
        // The hand-over to the parent must end with the drag, or the next gesture would start out
        // delegated.
        EXPECT_FALSE(_card->IsDelegatedToParent());
    }
}

TEST_F(SwipeDetectorTest, APressHeldStillIsOneUpwardSwipeAfterHalfASecondOfRealTime) {
    _strip->Content->SetAnchoredPosition({-200, 0});
    // The hold counts real time: it fires while the game is paused too.
    engine::Time::SetTimeScale(0);
    MouseDown({200, 150});
    // At 60 frames a second, 28 frames are 0.467 s and 31 are 0.517 s, so the two checks close in
    // on the half second from both sides.
    Step(28);
    EXPECT_TRUE(_swipes.empty());
    Step(3);
    ASSERT_EQ(_swipes.size(), 1u);
    EXPECT_EQ(_swipes[0], (Vector2{0, 1}));
    // Another sixty frames with the button still down show that one press fires once and does not
    // repeat.
    Step(60);
    EXPECT_EQ(_swipes.size(), 1u);
    MouseUp({200, 150});
}

TEST_F(SwipeDetectorTest, AVerticalMoveBelowTheDragThresholdSwipesAtOnce) {
    _strip->Content->SetAnchoredPosition({-200, 0});
    MouseDown({200, 150});
    // One pixel across and five down is steep enough to count as vertical, and the swipe arrives
    // before any release.
    MouseMove({201, 145});
    ASSERT_EQ(_swipes.size(), 1u);
    EXPECT_LT(_swipes[0].y, 0);
    // The press has already produced its swipe, so moving on and releasing must not add a second
    // one.
    MouseMove({300, 100});
    MouseUp({300, 100});
    EXPECT_EQ(_swipes.size(), 1u);
}

TEST_F(SwipeDetectorTest, AlwaysSwipeTurnsEveryDragIntoAnUpwardSwipe) {
    _card->SetIsAlwaysSwipe(true);
    _strip->Content->SetAnchoredPosition({-200, 0});
    DragAt(0);
    ASSERT_EQ(_swipes.size(), 1u);
    // The drag went straight to the right, yet the reported direction is up: in this mode the real
    // direction is discarded.
    EXPECT_EQ(_swipes[0], (Vector2{0, 1}));
}

TEST_F(SwipeDetectorTest, WithoutAParentAHorizontalDragGoesToNobody) {
    // With no parent to take it, a horizontal drag is dropped: it neither counts as a swipe nor
    // moves the strip.
    _card->SetParentScrollRect(nullptr);
    _strip->Content->SetAnchoredPosition({-200, 0});
    float before = StripX();
    DragAt(0);
    EXPECT_TRUE(_swipes.empty());
    EXPECT_FLOAT_EQ(StripX(), before);
}

TEST_F(SwipeDetectorTest, ALimitedScrollViewCapsItsElasticOverscroll) {
    engine::SceneObject& view = Element("List", {0, 400}, {200, 600});
    view.AddComponent<engine::Image>();
    engine::SceneObject& content = Element("Items", {0, 0}, {200, 1000}, &view);
    auto& rect = RectOf(content);
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({0, 0});
    auto& list = view.AddComponent<LimitedElasticScrollRect>();
    list.Content = &rect;
    list.Horizontal = false;
    list.Inertia = false;
    // Pulls 1100 pixels down and then 1300 up, both longer than the 1000-unit content. The limits
    // are checked after each of the ten moves, so the cap has to hold during the drag and not just
    // after the release.
    for (float to : {-400.0f, 2000.0f}) {
        MouseDown({100, 700});
        for (int i = 1; i <= 10; ++i) {
            MouseMove({100, 700 + (to - 700) * static_cast<float>(i) / 10});
            float y = rect.AnchoredPosition().y;
            EXPECT_GE(y, -500);
            EXPECT_LE(y, 100);
        }
        MouseUp({100, to});
    }
}

}  // namespace
}  // namespace game
