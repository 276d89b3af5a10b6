/*
 * Runs the fade, scale and move animations of a UI panel, alone and through the container that
 * plays them as one transition. A test adds animations, calls Init, then triggers Open or Close
 * and steps frames until the end state can be checked. Init has to come before Trigger, since the
 * fade hides its graphics there and later returns to the alphas they had. Container tests also
 * check when the callback fires.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Time/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Source/Game/Animation/UIAnimFade.h"
#include "Source/Game/Animation/UIAnimMove.h"
#include "Source/Game/Animation/UIAnimScale.h"
#include "Source/Game/Animation/UIAnimationContainer.h"
#include "Tests/Support/MathAssertions.h"
#include "Tests/Support/UiFixture.h"

namespace game {
namespace {

using engine::Vector2;

class UIAnimationTest : public zktest::UiTest {
protected:
    // The container and the animations made by the helpers sit on this same panel.
    UIAnimationTest() {
        _panel = &Element("Panel", {0, 0}, {100, 100});
        _container = &_panel->AddComponent<UIAnimationContainer>();
    }

    // Links the image before Reset and leaves Init to the caller, so a test can add several
    // animations and then start them together. Nothing here puts the fade into the container by
    // hand, yet InitAll expects to find it in Animations.
    UIAnimFade& Fade(engine::Image& image) {
        auto& fade = _panel->AddComponent<UIAnimFade>();
        fade.Graphics.emplace_back(&image);
        fade.Reset();
        return fade;
    }
    // Targets the panel itself, which is why tests read the result from the panel's LocalScale.
    UIAnimScale& Scale() {
        auto& scale = _panel->AddComponent<UIAnimScale>();
        scale.Target = &_panel->GetTransform();
        scale.Reset();
        return scale;
    }
    void InitAll() {
        for (auto& a : _container->Animations) {
            a->Init();
        }
    }
    // Frames of 1/60 s of real time.
    void Seconds(float s) { Step(static_cast<int>(s * 60 + 0.5f)); }

    engine::SceneObject* _panel = nullptr;
    UIAnimationContainer* _container = nullptr;
};

TEST_F(UIAnimationTest, AContainerCallsBackAfterTheSumOfItsAnimationsOnRealTime) {
    auto& image = ElementWith<engine::Image>("Image", {0, 0}, {10, 10}, _panel);
    Fade(image);
    Scale();
    InitAll();
    EXPECT_FLOAT_EQ(_container->GetDuration(UITransitionTrigger::Open), 0.5f);
    int called = 0;
    // With the time scale at 0, scaled time stands still, so the callback can come only if the
    // container counts real time.
    engine::Time::SetTimeScale(0);
    _container->Trigger(UITransitionTrigger::Open, false, [&] { ++called; });
    // 0.45 s is 27 frames, short of the 0.5 s total; the 6 frames that follow bring it to 33, or
    // 0.55 s, just past the end.
    Seconds(0.45f);
    EXPECT_EQ(called, 0);
    Seconds(0.1f);
    EXPECT_EQ(called, 1);
    // Both animations have ended where Open leaves them.
    EXPECT_FLOAT_EQ(image.GetColor().a, 1);
    EXPECT_TRUE(zktest::NearVector(_panel->GetTransform().LocalScale(), engine::Vector3{1.25f, 1.25f, 1.25f}, 1e-5f));
}

TEST_F(UIAnimationTest, AnEmptyContainerLastsMinusOne) {
    // An empty container reports -1 and not 0, so it can be told apart from one whose animations
    // take no time.
    EXPECT_FLOAT_EQ(_container->GetDuration(UITransitionTrigger::Open), -1);
    EXPECT_FLOAT_EQ(_container->GetDuration(UITransitionTrigger::Close), -1);
}

TEST_F(UIAnimationTest, ANewTriggerCompletesTheRunningTransitionFirst) {
    Scale();
    InitAll();
    std::vector<std::string> calls;
    _container->Trigger(UITransitionTrigger::Open, false, [&] { calls.push_back("open"); });
    // Six frames leave Open still running when Close is triggered.
    Seconds(0.1f);
    _container->Trigger(UITransitionTrigger::Close, false, [&] { calls.push_back("close"); });
    // Checked before another frame is stepped: the second Trigger must call the first callback
    // before it returns, and must not call its own yet.
    EXPECT_EQ(calls, (std::vector<std::string>{"open"}));
    Seconds(0.3f);
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "close"}));
    // Close ends at scale 1, whereas Open ends at 1.25, so this shows that the later transition
    // had the last word.
    EXPECT_TRUE(zktest::NearVector(_panel->GetTransform().LocalScale(), engine::Vector3{1, 1, 1}, 1e-5f));
}

TEST_F(UIAnimationTest, AnInstantTriggerEndsEveryAnimationAndCallsBackAtOnce) {
    auto& image = ElementWith<engine::Image>("Image", {0, 0}, {10, 10}, _panel);
    Fade(image);
    Scale();
    InitAll();
    int called = 0;
    _container->Trigger(UITransitionTrigger::Open, true, [&] { ++called; });
    // No frame has been stepped, so the callback and the end values must come from within Trigger.
    EXPECT_EQ(called, 1);
    EXPECT_FLOAT_EQ(image.GetColor().a, 1);
    EXPECT_TRUE(zktest::NearVector(_panel->GetTransform().LocalScale(), engine::Vector3{1.25f, 1.25f, 1.25f}, 1e-5f));
}

TEST_F(UIAnimationTest, AMoveStartsFromItsJitteredFromPointAndEndsWhereItWasAuthored) {
    auto& move = _panel->AddComponent<UIAnimMove>();
    move.Reset();
    // No such resource has been written, so Data stays empty and both Init and Trigger must leave
    // the panel where it is.
    move.Data = engine::DataAsset::Load<UIAnimMoveData>("UI/Animations/Missing");
    // Without data it does nothing.
    move.Init();
    move.Trigger(UITransitionTrigger::Open);
    EXPECT_EQ(RectOf(*_panel).AnchoredPosition(), (Vector2{0, 0}));

    WriteResource("UI/Animations/Move.json", R"({"DurationIn": 0.5, "DurationOut": 0.25})");
    move.Data = engine::DataAsset::Load<UIAnimMoveData>("UI/Animations/Move");
    ASSERT_TRUE(move.Data);
    move.From = {0, -300};
    // The factors add 10 to 20 percent to From: -300 becomes something from -330 to -360, while an
    // x of 0 stays 0 whatever the factor.
    move.FromRandomizeFactor = {0.1f, 0.2f};
    // The jitter is random, so it is sampled 20 times. Each Trigger interrupts the move before it,
    // and the start must still be measured from the authored position; measured from the current
    // one, the second start would already lie beyond -600.
    for (int i = 0; i < 20; ++i) {
        move.Trigger(UITransitionTrigger::Open);
        float y = RectOf(*_panel).AnchoredPosition().y;
        EXPECT_GE(y, -360);
        EXPECT_LE(y, -330);
        EXPECT_FLOAT_EQ(RectOf(*_panel).AnchoredPosition().x, 0);
    }
    // 36 frames outlast the 0.5 s of DurationIn, which is the duration used for Open.
    Seconds(0.6f);
    EXPECT_TRUE(zktest::NearVector(RectOf(*_panel).AnchoredPosition(), Vector2{0, 0}, 1e-4f));
    EXPECT_FLOAT_EQ(move.GetTriggerDuration(UITransitionTrigger::Open), 0.5f);
}

TEST_F(UIAnimationTest, AFadeReturnsEachGraphicToItsAuthoredAlphaAndSkipsBadEntries) {
    auto& image = ElementWith<engine::Image>("Image", {0, 0}, {10, 10}, _panel);
    // Three different alphas, none of them 1, show that each item gets back its own value and not
    // full opacity.
    image.SetAlpha(0.6f);
    auto& other = ElementWith<engine::Image>("Other", {0, 0}, {10, 10}, _panel);
    other.SetAlpha(0.8f);
    auto& group = _panel->AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0.5f);
    auto& fade = _panel->AddComponent<UIAnimFade>();
    // A missing entry and a repeated one are left out; the entries after them still count.
    fade.Graphics = {engine::Ref<engine::Graphic>(), engine::Ref<engine::Graphic>(&image),
                     engine::Ref<engine::Graphic>(&image), engine::Ref<engine::Graphic>(&other)};
    fade.CanvasGroups = {engine::Ref<engine::CanvasGroup>(&group)};
    // Init notes the authored alphas and then hides everything. Of the four graphics two are kept,
    // and the missing and the repeated entry log one warning each.
    fade.Init();
    EXPECT_FLOAT_EQ(image.GetColor().a, 0);
    EXPECT_FLOAT_EQ(other.GetColor().a, 0);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 2u);
    fade.Trigger(UITransitionTrigger::Open);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.6f);
    EXPECT_FLOAT_EQ(other.GetColor().a, 0.8f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    fade.Trigger(UITransitionTrigger::Close);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(image.GetColor().a, 0);
}

TEST_F(UIAnimationTest, AThrowFromTheCallbackIsLoggedWithTheContainersPath) {
    engine::SceneObject& inner = Element("Inner", {0, 0}, {10, 10}, _panel);
    auto& container = inner.AddComponent<UIAnimationContainer>();
    // The path is built from the parents' names without the canvas; a container on the canvas
    // object itself gives "root".
    EXPECT_EQ(container.GetGameObjectPath(), "Panel/Inner");
    EXPECT_EQ(_container->GetGameObjectPath(), "Panel");
    EXPECT_EQ(CanvasObject().AddComponent<UIAnimationContainer>().GetGameObjectPath(), "root");
    // The instant trigger runs the callback inside Trigger, so the exception reaches the caller as
    // well as the log.
    EXPECT_THROW(container.Trigger(UITransitionTrigger::Open, true, [] { throw std::runtime_error("boom"); }),
                 std::runtime_error);
    // The logged text is the container's path followed by the object's name, hence Inner twice,
    // and it is written at Info level.
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "-->Panel/Inner/Inner"));
}

}  // namespace
}  // namespace game
