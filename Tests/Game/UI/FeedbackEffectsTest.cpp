/*
 * Drives the damage number, the dual progress bar, the score bubble and the ring effects frame by
 * frame, then reads back what they leave in the scene: scales, positions, label texts, colours,
 * fill amounts and line points. The pooled effects are built by ViewGenerator from JSON templates,
 * so a template has to be registered before its view is asked for. Time passes only when a test
 * steps frames, which ties each expectation to a frame count. Setting the time scale to 0 shows
 * which animations follow game time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Time/Time.h"
#include "Source/Core/Pools/ViewGenerator.h"
#include "Source/Game/PrefabPath.h"
#include "Source/Game/UI/Effects/AnimatedDonutEffect.h"
#include "Source/Game/UI/Effects/DamageTextAnimation.h"
#include "Source/Game/UI/Effects/Donut2D.h"
#include "Source/Game/UI/Effects/DualProgressBar.h"
#include "Source/Game/UI/Effects/ScoreWidgetBubble.h"
#include "Tests/Support/MathAssertions.h"
#include "Tests/Support/UiFixture.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using engine::Vector3;

class FeedbackEffectsTest : public zktest::UiTest {
protected:
    // Converts seconds to frames at 60 a second: 0.15 s is 9 frames, 0.55 s is 33. It rounds,
    // since a float product just under a whole number would lose a frame in a plain cast.
    void Seconds(float s) { Step(static_cast<int>(std::lround(s * 60))); }

    DamageTextAnimation& DamageNumber() {
        // Both references point at the Anim child, so the tests look there for scale, position and
        // colour. The view itself lives for the 1.0 s of _duration.
        engine::Templates::Register(PrefabPath::DamageTextAnimation, Json::parse(R"({
            "name": "DamageTextAnimation",
            "components": [{"type": "DamageTextAnimation", "fields": {
                "_animTransform": {"ref": "Anim", "component": "Transform"}, "_text": {"ref": "Anim", "component": "TextLabel"},
                "_duration": 1.0}}],
            "children": [{"name": "Anim", "components": [{"type": "TextLabel"}]}]})"));
        return *ViewGenerator::GetOrCreateItemView<DamageTextAnimation>(PrefabPath::DamageTextAnimation);
    }

    // Back and front bars (no sprite: they draw their rectangles) under a dual bar.
    DualProgressBar& Bar() {
        engine::Templates::Register("Prefabs/UI/Test/DualBar", Json::parse(R"({
            "name": "DualBar", "rect": true,
            "components": [{"type": "DualProgressBar", "fields": {
                "_backBar": {"ref": "Back", "component": "SlicedFilledImage"},
                "_frontBar": {"ref": "Front", "component": "SlicedFilledImage"}}}],
            "children": [
                {"name": "Back", "rect": true, "components": [{"type": "SlicedFilledImage"}]},
                {"name": "Front", "rect": true, "components": [{"type": "SlicedFilledImage"}]}]})"));
        auto copy = engine::Instantiate(*engine::Templates::Load("Prefabs/UI/Test/DualBar"), &CanvasObject());
        auto* bar = copy->GetComponent<DualProgressBar>();
        // Gives both bars a known empty start, so the first SetProgress01 of a test is a rise and
        // not a drop, which would restart them.
        bar->SetInstant(0);
        return *bar;
    }
    // Reads the fill of the child image, so the tests check what is drawn and not what the bar
    // believes.
    static float Back(DualProgressBar& bar) {
        return bar.GetSceneObject().Find("Back")->GetComponent<SlicedFilledImage>()->fillAmount();
    }
    static float Front(DualProgressBar& bar) {
        return bar.GetSceneObject().Find("Front")->GetComponent<SlicedFilledImage>()->fillAmount();
    }
};

TEST_F(FeedbackEffectsTest, ADamageNumberShowsWholeDamagePopsUpAndGoesBackToItsPool) {
    DamageTextAnimation& number = DamageNumber();
    number.SetDamage(12.4f);
    auto* text = number.GetSceneObject().Find("Anim")->GetComponent<engine::TextLabel>();
    auto& anim = number.GetSceneObject().Find("Anim")->GetTransform();
    EXPECT_EQ(text->Text, "12");
    EXPECT_TRUE(zktest::NearVector(anim.LocalScale(), Vector3{0, 0, 0}, 1e-6f));
    Seconds(0.15f);
    EXPECT_NEAR(anim.LocalScale().x, 1, 1e-3);
    // 0.65 s in, the number has risen by 0.25 and faded out. Its sideways shift is only bounded,
    // at most 0.25 either way, so no exact x is expected.
    Seconds(0.5f);
    EXPECT_NEAR(anim.LocalPosition().y, 0.25f, 1e-3);
    EXPECT_LE(std::fabs(anim.LocalPosition().x), 0.25f);
    EXPECT_NEAR(text->GetColor().a, 0, 1e-3);

    // Set again, it starts over from nothing, and its time counts from then.
    number.SetDamage(1500);
    EXPECT_EQ(text->Text, "1,500");
    EXPECT_FLOAT_EQ(anim.LocalScale().x, 0);
    EXPECT_FLOAT_EQ(text->GetColor().a, 1);
    // The first showing had already used 0.65 s. Were that still counted, 0.9 s more would pass
    // the 1 s duration; being active here proves the restart, and 1.1 s after it the number is
    // gone.
    Seconds(0.9f);
    EXPECT_TRUE(number.IsActive());
    Seconds(0.2f);
    EXPECT_FALSE(number.IsActive());
}

TEST_F(FeedbackEffectsTest, ADamageNumberStandsStillWhileGameTimeDoes) {
    DamageTextAnimation& number = DamageNumber();
    engine::Time::SetTimeScale(0);
    number.SetDamage(3);
    // Twice the number's duration in frames, yet it neither pops up nor goes back to the pool.
    Seconds(2);
    auto& anim = number.GetSceneObject().Find("Anim")->GetTransform();
    EXPECT_FLOAT_EQ(anim.LocalScale().x, 0);
    EXPECT_TRUE(number.IsActive());
}

TEST_F(FeedbackEffectsTest, TheFrontBarTrailsTheBackOneAndALowerValueRestartsBothFromEmpty) {
    DualProgressBar& bar = Bar();
    bar.SetProgress01(0.3f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Back(bar), 0.3f);
    EXPECT_FLOAT_EQ(Front(bar), 0.3f);

    bar.SetProgress01(0.6f);
    Step(3);  // 0.05 s: the front one has not begun
    EXPECT_GT(Back(bar), 0.3f);
    EXPECT_FLOAT_EQ(Front(bar), 0.3f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Back(bar), 0.6f);
    EXPECT_FLOAT_EQ(Front(bar), 0.6f);

    // 0.4 is below the 0.6 on show, so both bars fall to 0 within the call, before any frame, and
    // then fill up to 0.4.
    bar.SetProgress01(0.4f);
    EXPECT_FLOAT_EQ(Back(bar), 0);
    EXPECT_FLOAT_EQ(Front(bar), 0);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Back(bar), 0.4f);

    // A maximum of 0 counts as no progress instead of dividing by zero, and that is again a drop.
    bar.SetProgress(5, 0);
    EXPECT_FLOAT_EQ(Back(bar), 0);
    // SetInstant needs no frames. Asking for the same 0.7 afterwards is not a drop, so the front
    // bar keeps its fill.
    bar.SetInstant(0.7f);
    bar.SetProgress01(0.7f);
    EXPECT_FLOAT_EQ(Front(bar), 0.7f);
    // Its tweens run on game time.
    engine::Time::SetTimeScale(0);
    bar.SetProgress(9, 10);
    Seconds(1);
    EXPECT_FLOAT_EQ(Back(bar), 0.7f);
}

TEST_F(FeedbackEffectsTest, ABubbleOnlyEverMovesRightAlongItsSpawnLine) {
    auto& bubble = ElementWith<ScoreWidgetBubble>("Bubble", {0, 0}, {10, 10});
    bubble.GetTransform().SetPosition({0, 100, 0});
    // Caching has to follow the move: the cached y of 100 is what replaces the 900 in the targets
    // below.
    bubble.CacheStartPosition();
    bubble.SetTargetPosition({5, 900, 0});
    // 3 lies left of the accepted 5 and is ignored; the later 8 lies right of it and is taken.
    bubble.SetTargetPosition({3, 900, 0});
    EXPECT_FLOAT_EQ(bubble.TargetPosition().x, 5);
    bubble.SetTargetPosition({8, 900, 0});
    EXPECT_TRUE(zktest::NearVector(bubble.TargetPosition(), Vector3{8, 100, 0}, 1e-6f));
    Seconds(10);
    EXPECT_NEAR(bubble.GetTransform().Position().x, 8, 1e-2);
    EXPECT_NEAR(bubble.GetTransform().Position().y, 100, 1e-3);
}

TEST_F(FeedbackEffectsTest, ARingIsItsSegmentsOnACircle) {
    engine::Ref<engine::SceneObject> o = engine::SceneObject::Create("Ring");
    auto& line = o->AddComponent<engine::LineRenderer>();
    // Radius 2 in 4 segments puts a point every 90 degrees, counterclockwise from +x. The first
    // point is not repeated at the end, so the count equals the segments.
    Donut2D::MakeRing(line, 2, 4);
    ASSERT_EQ(line.PositionCount(), 4);
    EXPECT_TRUE(zktest::NearVector(line.GetPosition(0), Vector3{2, 0, 0}, 1e-5f));
    EXPECT_TRUE(zktest::NearVector(line.GetPosition(1), Vector3{0, 2, 0}, 1e-5f));
    EXPECT_TRUE(zktest::NearVector(line.GetPosition(2), Vector3{-2, 0, 0}, 1e-5f));
    EXPECT_TRUE(zktest::NearVector(line.GetPosition(3), Vector3{0, -2, 0}, 1e-5f));
}

TEST_F(FeedbackEffectsTest, AnAnimatedRingGrowsWithItsGradientAndGoesBackToItsPool) {
    engine::Templates::Register("Prefabs/2D/Test/Donut", Json::parse(R"({
        "name": "Donut",
        "components": [{"type": "AnimatedDonutEffect", "fields": {"_donut2D": {"ref": "", "component": "Donut2D"}}},
                       {"type": "Donut2D", "fields": {"LineRenderer": {"ref": "", "component": "LineRenderer"}, "_segments": 8}},
                       {"type": "LineRenderer", "fields": {"Loop": true, "UseWorldSpace": false}}]})"));
    auto* effect = ViewGenerator::GetOrCreateItemView<AnimatedDonutEffect>("Prefabs/2D/Test/Donut");
    ASSERT_NE(effect, nullptr);
    engine::Gradient gradient =
        engine::Gradient::FromTo(engine::Color::White(), engine::Color::Red().WithAlpha(0));
    // The radius goes from 1 to 3 in 1 s. The ring is already drawn at radius 1 when the call
    // returns; half way it has radius 2 and alpha 0.5.
    effect->Animate(1, 3, 1, gradient);
    auto* line = effect->GetComponent<engine::LineRenderer>();
    EXPECT_EQ(line->PositionCount(), 8);
    EXPECT_NEAR(line->GetPosition(0).x, 1, 1e-5);
    Seconds(0.5f);
    EXPECT_NEAR(line->GetPosition(0).x, 2, 2e-2);
    EXPECT_NEAR(line->StartColor.a, 0.5f, 2e-2);
    EXPECT_EQ(line->StartColor, line->EndColor);
    // 1.05 s in all, just past the duration.
    Seconds(0.55f);
    EXPECT_FALSE(effect->IsActive());
}

}  // namespace
}  // namespace game
