/*
 * Plays reward counters, score texts and flying icons on a small test canvas and checks when each
 * appears and goes away. A granted reward travels as an event into the container's queue, which
 * takes one every half second and shows the matching counter for its own duration. The other two
 * effects are pooled views that return to the pool when their motion ends. The timing checks
 * depend on which clock is used: the queue and the icon's delay follow game time, while the icon's
 * flight follows real time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Time/Time.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Core/Pools/ViewGenerator.h"
#include "Source/Game/Events/EventSpawnScoreIncreaseFeedback.h"
#include "Source/Game/Events/EventViewRewardClaimEffect.h"
#include "Source/Game/Logic/Rewards/CurrencyRewardEntity.h"
#include "Source/Game/Logic/Rewards/TokenRewardEntity.h"
#include "Source/Game/PrefabPath.h"
#include "Source/Game/UI/Effects/EffectOverlayContainer.h"
#include "Source/Game/UI/Effects/FlyIconEffect.h"
#include "Source/Utils/StringUtils.h"
#include "Tests/Support/MathAssertions.h"
#include "Tests/Support/UiFixture.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

class EffectOverlayTest : public zktest::UiTest {
protected:
    EffectOverlayTest() {
        // Both counters start inactive, so a visible one must have been switched on by the
        // container. Each widget entry ties a currency to a root to show, a label to fill and a
        // duration of 3 s.
        engine::Templates::Register("Prefabs/UI/Test/Overlay", Json::parse(R"({
            "name": "Overlay", "rect": true,
            "components": [{"type": "EffectOverlayContainer", "fields": {
                "_rewardsHolder": {"ref": "", "component": "RectTransform"},
                "_widgets": [
                    {"Amount": {"ref": "Soft/Amount", "component": "TextLabel"}, "Root": {"ref": "Soft"},
                     "Duration": 3, "CurrencyType": 0},
                    {"Amount": {"ref": "Hard/Amount", "component": "TextLabel"}, "Root": {"ref": "Hard"},
                     "Duration": 3, "CurrencyType": 1}]}}],
            "children": [
                {"name": "Soft", "rect": true, "active": false,
                 "children": [{"name": "Amount", "rect": true, "components": [{"type": "TextLabel"}]}]},
                {"name": "Hard", "rect": true, "active": false,
                 "children": [{"name": "Amount", "rect": true, "components": [{"type": "TextLabel"}]}]}]})"));
        _overlay = engine::Instantiate(*engine::Templates::Load("Prefabs/UI/Test/Overlay"), &CanvasObject());
    }

    // Only publishes. The container acts on a later frame, so a test has to step before it looks.
    static void Grant(std::shared_ptr<RewardDataEntity> reward) {
        ViewEventBus::Publish(EventViewRewardClaimEffect(std::move(reward)));
    }
    static std::shared_ptr<RewardDataEntity> Currency(CurrencyType type, int32_t amount) {
        return std::make_shared<CurrencyRewardEntity>(type, amount);
    }
    // Reads the counter's own switch, which is what the container turns on and off.
    bool Shows(const char* counter) { return _overlay->Find(counter)->ActiveSelf(); }
    std::string Amount(const char* counter) {
        return _overlay->Find(std::string(counter) + "/Amount")->GetComponent<engine::TextLabel>()->Text;
    }
    // Turns seconds into 60ths. Rounding matters because a float product can land just under a
    // whole number, and a plain cast would then lose a frame; 2.9 s gives 174 steps.
    void Seconds(float s) { Step(static_cast<int>(std::lround(s * 60))); }

    engine::Ref<engine::SceneObject> _overlay;
};

TEST_F(EffectOverlayTest, ACurrencyRewardShowsItsCounterOnTheNextFrameForItsDuration) {
    Grant(Currency(CurrencyType::Soft, 12345));
    EXPECT_FALSE(Shows("Soft"));
    Step();
    EXPECT_TRUE(Shows("Soft"));
    EXPECT_EQ(Amount("Soft"), "+12345");
    Seconds(2.9f);
    EXPECT_TRUE(Shows("Soft"));
    // 2.9 + 0.2 = 3.1 s, just past the duration of 3.
    Seconds(0.2f);
    EXPECT_FALSE(Shows("Soft"));

    Grant(Currency(CurrencyType::Hard, 12345));
    Step();
    // Soft amounts are shown as plain digits and Hard amounts in groups. The check below makes
    // sure that grouping really changes 12345, or this one would prove nothing.
    EXPECT_EQ(Amount("Hard"), "+" + StringUtils::GetStandardNumberWithSpaces(12345));
    EXPECT_NE(Amount("Hard"), "+12345");
}

TEST_F(EffectOverlayTest, RewardsFollowEachOtherHalfASecondApartAndTheLaterCounterReplacesTheEarlier) {
    Grant(Currency(CurrencyType::Soft, 10));
    Grant(Currency(CurrencyType::Hard, 20));
    Step();
    EXPECT_TRUE(Shows("Soft"));
    EXPECT_FALSE(Shows("Hard"));
    Seconds(0.5f);
    // Soft has had only 0.5 of its 3 seconds; it goes because the next counter takes over.
    EXPECT_FALSE(Shows("Soft"));
    EXPECT_TRUE(Shows("Hard"));
    // The second counter's duration counts from its own start.
    Seconds(2.9f);
    EXPECT_TRUE(Shows("Hard"));
    Seconds(0.2f);
    EXPECT_FALSE(Shows("Hard"));
}

TEST_F(EffectOverlayTest, RewardsThatShowNothingStillTakeTheirSlot) {
    auto* container = _overlay->GetComponent<EffectOverlayContainer>();
    Grant(Currency(CurrencyType::Soft, 5));
    Step();
    ASSERT_TRUE(Shows("Soft"));
    // A zero reward and a token reward show nothing; a currency without a counter hides the one showing.
    container->Widgets().pop_back();
    Grant(Currency(CurrencyType::Soft, 0));
    Grant(std::make_shared<TokenRewardEntity>(TokenType::Dust, 3));
    Grant(Currency(CurrencyType::Hard, 7));
    Grant(Currency(CurrencyType::Soft, 9));
    Step();
    Seconds(0.5f);  // the zero reward
    EXPECT_TRUE(Shows("Soft"));
    EXPECT_EQ(Amount("Soft"), "+5");
    Seconds(0.5f);  // the token
    EXPECT_TRUE(Shows("Soft"));
    Seconds(0.5f);  // the hard reward, which has no counter any more
    // Only about 1.5 s have passed since "+5" appeared, half its duration, so the Hard reward hid
    // it and not its own timer.
    EXPECT_FALSE(Shows("Soft"));
    Seconds(0.5f);
    EXPECT_EQ(Amount("Soft"), "+9");
    // Nothing is waiting any more, but the last reward still holds its half second. The queue
    // counts as running until that has passed, which the 0.6 s below covers.
    EXPECT_TRUE(container->IsQueueRunning());
    Seconds(0.6f);
    EXPECT_FALSE(container->IsQueueRunning());
}

TEST_F(EffectOverlayTest, ACounterStillHidesWhenTheCounterListChangesWhileItShows) {
    Grant(Currency(CurrencyType::Hard, 3));
    Step();
    ASSERT_TRUE(Shows("Hard"));
    // The list is emptied while the counter shows, so hiding it cannot depend on looking its entry
    // up again.
    _overlay->GetComponent<EffectOverlayContainer>()->Widgets().clear();
    Seconds(3.1f);
    EXPECT_FALSE(Shows("Hard"));
}

TEST_F(EffectOverlayTest, TheQueueWaitsOnGameTimeWhichStandsStillAtTimeScaleZero) {
    engine::Time::SetTimeScale(0);
    Grant(Currency(CurrencyType::Soft, 1));
    Grant(Currency(CurrencyType::Hard, 2));
    // Five seconds of frames exceed both the half-second slot and the 3 s duration, yet nothing
    // moves on. The first reward still appears, as it needs only a frame and no game time.
    Seconds(5);
    EXPECT_TRUE(Shows("Soft"));
    EXPECT_FALSE(Shows("Hard"));
    engine::Time::SetTimeScale(1);
    Seconds(0.6f);
    EXPECT_TRUE(Shows("Hard"));
}

TEST_F(EffectOverlayTest, AScoreTextAppearsAtItsTargetsScreenPointAndItsOwnTweenSendsItBack) {
    engine::Ref<engine::SceneObject> cameraObject = engine::SceneObject::Create("Camera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraObject->AddComponent<engine::Camera>();
    camera.Orthographic = true;
    // Half the visible height in world units, so 19.2 units fill the screen from bottom to top.
    camera.OrthographicSize = 9.6f;
    camera.IsMainCamera = true;
    // The tween calls TweenEndCallback on the component marked as instance 1, the score text
    // itself. That call is what returns the view to its pool.
    engine::Templates::Register(PrefabPath::UI_ScoreIncreaseFeedback, Json::parse(R"({
        "name": "ScoreIncreaseFeedback", "rect": true,
        "components": [
            {"type": "ScoreIncreaseFeedback", "instance": 1,
             "fields": {"_format": "+{0}", "_textValue": {"ref": "", "component": "TextLabel"}}},
            {"type": "TextLabel"},
            {"type": "UITweenAnimation", "fields": {"Duration": 0.5, "Move": true, "MoveBy": {"x": 0, "y": 50, "z": 0},
             "OnComplete": {"Calls": [{"Target": {"instance": 1}, "Method": "TweenEndCallback"}]}}}]})"));
    engine::Ref<engine::SceneObject> target = engine::SceneObject::Create("Target");
    target->GetTransform().SetPosition({1, 2, 0});
    EventSpawnScoreIncreaseFeedback e;
    e.Target = &target->GetTransform();
    e.Value = "15";
    ViewEventBus::Publish(e);
    auto views = ViewGenerator::ActiveViews();
    // The overlay was instantiated directly and not taken from the pool, so the score text is the
    // one active view.
    ASSERT_EQ(views.size(), 1u);
    auto* score = dynamic_cast<ScoreIncreaseFeedback*>(views.begin()->second.Get());
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->GetComponent<engine::TextLabel>()->Text, "+15");
    // On a screen of 1080 x 1920, 19.2 units over 1920 pixels make 100 pixels per unit. The target
    // at (1, 2) lies at 540 + 100 = 640 and 960 + 200 = 1160.
    EXPECT_TRUE(zktest::NearVector(score->GetTransform().Position(), engine::Vector3{640, 1160, 0}, 1e-2f));
    // Just past the tween's 0.5 s.
    Seconds(0.6f);
    EXPECT_FALSE(score->IsActive());
}

TEST_F(EffectOverlayTest, AFlyIconWaitsOnGameTimeThenFliesOnRealTimeAndGoesBack) {
    engine::Templates::Register("Prefabs/UI/FlyIconEffect", Json::parse(R"({
        "name": "FlyIconEffect", "rect": true,
        "components": [{"type": "FlyIconEffect", "fields": {"_flyDelay": 1.0, "_flyDuration": 0.5}}]})"));
    auto* icon = ViewGenerator::GetOrCreateItemView<FlyIconEffect>("Prefabs/UI/FlyIconEffect");
    ASSERT_NE(icon, nullptr);
    icon->GetTransform().SetPosition({0, 0, 0});
    int landed = 0;
    icon->Animate(engine::Vector3{300, 400, 0}, [&] { ++landed; });
    engine::Time::SetTimeScale(0);
    // Three seconds of frames would be well beyond the 1 s delay, but game time stands still and
    // the icon must not have left its start.
    Seconds(3);
    EXPECT_TRUE(zktest::NearVector(icon->GetTransform().Position(), engine::Vector3{0, 0, 0}, 1e-4f));
    engine::Time::SetTimeScale(1);
    // Uses up the 1 s delay and leaves about 0.05 s of flight.
    Seconds(1.05f);
    // Flying now; pausing the game does not stop the flight.
    engine::Time::SetTimeScale(0);
    // With the part already flown this comes to about 0.6 s, more than the flight's 0.5. The
    // callback must have run exactly once, and the icon must be back in its pool.
    Seconds(0.55f);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(icon->IsActive());
}

}  // namespace
}  // namespace game
