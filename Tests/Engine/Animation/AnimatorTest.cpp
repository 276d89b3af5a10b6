/*
 * Drives an Animator through controllers written as JSON and checks its clip events, transitions,
 * triggers, clocks and error logs. The helpers build the JSON, the fixture registers a shared
 * controller under a path, and Make puts an animator and a recording receiver on one object. Tests
 * then step the application by known amounts and compare the receiver's calls and the current
 * state with times worked out by hand. The hit at 0.3 s in a looping 1 s idle is the mark most of
 * them measure against.
 */
#include "Engine/Animation/Animator.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Animation/AnimationEvents.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time/Time.h"
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Exposes two methods to animation events and writes down each call with its frame.
class HitReceiver : public Component {
public:
    // OnMeleeHit adds "frame:OnMeleeHit", while AnimationEvent adds the event's text alone.
    std::vector<std::string> Calls;
    // Runs inside the event call, which lets a test change the object while the animator is still
    // working through its events.
    std::function<void(HitReceiver&)> OnHit;

    void OnMeleeHit() {
        // Recorded before the hook runs, so a call that switches its own object off is still
        // counted.
        Calls.push_back(std::to_string(engine::Time::FrameCount()) + ":OnMeleeHit");
        if (OnHit) {
            OnHit(*this);
        }
    }
    void AnimationEvent(const engine::AnimationEvent& e) { Calls.push_back(e.Text); }
};

ZK_REGISTER_COMPONENT(HitReceiver);
// The method name becomes the text that a clip's "Function" refers to, as in Hit below; renaming
// the method means changing that string too.
ZK_ANIMATION_EVENT(HitReceiver, OnMeleeHit);
ZK_ANIMATION_EVENT(HitReceiver, AnimationEvent);

// Builds one entry of a controller's "States". The defaults are empty arrays and not null, so a
// state without events or transitions still has both lists.
Json State(const std::string& name, double length, bool loop, Json events = Json::array(),
           Json transitions = Json::array()) {
    return Json{{"Name", name},
                {"Clip", {{"Length", length}, {"Loop", loop}, {"Events", std::move(events)}}},
                {"Transitions", std::move(transitions)}};
}

Json Hit(double time) {
    return Json{{"Time", time}, {"Function", "OnMeleeHit"}};
}

Json OnTrigger(const std::string& to, const std::string& trigger) {
    // The array is spelled out because nlohmann turns a braced list of pairs that start with a
    // string into an object.
    return Json{{"To", to}, {"Conditions", Json::array({Json{{"Parameter", trigger}, {"Mode", "True"}}})}};
}

class AnimatorTest : public zktest::EngineTest {
protected:
    // A character: a looping idle with a hit at 0.30 s, a short attack that goes back to idle at its end.
    AnimatorTest() {
        // Order matters in these lists. Idle and Attack both have a transition to Hurt on the
        // Attack trigger, and neither should be taken: in Idle the one to Attack stands first, and
        // in Attack the trigger has already been used up.
        Resources::RegisterJson(
            "Animators/Test",
            Json{{"Parameters", Json::array({Json{{"Name", "Attack"}, {"Type", "Trigger"}},
                                             Json{{"Name", "IsMoving"}, {"Type", "Bool"}},
                                             Json{{"Name", "Level"}, {"Type", "Int"}, {"Default", 2}},
                                             Json{{"Name", "Speed"}, {"Type", "Float"}, {"Default", 0.5}}})},
                 {"DefaultState", "Idle"},
                 {"States", Json::array({State("Idle", 1.0, true, Json::array({Hit(0.3)}),
                                               Json::array({OnTrigger("Attack", "Attack"), OnTrigger("Hurt", "Attack")})),
                                         State("Attack", 0.5, false, Json::array(),
                                               Json::array({Json{{"To", "Idle"}, {"ExitAt", 1}},
                                                            OnTrigger("Hurt", "Attack")})),
                                         State("Hurt", 0.2, false)})}});
    }

    // Plain pointers that keep nothing alive; once the object is destroyed, neither may be read.
    struct Rig {
        engine::Animator* Anim;
        HitReceiver* Receiver;
    };

    Rig Make(const std::string& controller = "Animators/Test") {
        Ref<SceneObject> object = SceneObject::Create("Knight");
        auto& receiver = object->AddComponent<HitReceiver>();
        // The object is off while the animator is added, so the controller path is in place by the
        // time the animator becomes active.
        object->SetActive(false);
        auto& animator = object->AddComponent<engine::Animator>();
        animator.Controller = AssetRef<AnimationController>(controller);
        object->SetActive(true);
        return {&animator, &receiver};
    }

    static size_t Hits(const Rig& rig) { return rig.Receiver->Calls.size(); }
};

// The hit fires on the first frame whose state time reaches 0.30 s, and once per pass only.
TEST_F(AnimatorTest, AnEventFiresOnceOnTheFrameThatCrossesItsTime) {
    for (double delta : {1.0 / 60, 0.1, 0.5}) {
        Rig rig = Make();
        App().SetFrameDelta(delta);
        // Runs about 0.95 to 1.0 s for each delta, for example 10 frames of 0.1 s. That is past
        // the hit at 0.3 s and short of the next at 1.3 s, so the right count is 0 or 1.
        for (int frame = 0; frame < static_cast<int>(std::ceil(0.95 / delta)); ++frame) {
            Step();
            double t = rig.Anim->CurrentStateTime();
            EXPECT_EQ(Hits(rig), t >= 0.3 ? 1u : 0u) << "delta " << delta << ", time " << t;
        }
        // Each delta gets a new rig, so neither state time nor recorded calls carry over.
        Destroy(&rig.Anim->GetSceneObject());
        Step();
    }
}

TEST_F(AnimatorTest, OneFrameThatStepsOverSeveralPassesFiresEachPassOnce) {
    Rig rig = Make();
    Step();
    // After one frame of 1/60 s, the long step ends near 2.517 s and crosses 0.3, 1.3 and 2.3 s.
    // The three calls carry the same frame number, 2.
    App().Step(2.5);
    EXPECT_EQ(rig.Receiver->Calls, (std::vector<std::string>{"2:OnMeleeHit", "2:OnMeleeHit", "2:OnMeleeHit"}));
    App().Step(0.3);  // 2.5 + 1/60 + 0.3: past 2.3 already, not yet at 3.3
    EXPECT_EQ(Hits(rig), 3u);
}

TEST_F(AnimatorTest, TimeScaleZeroHoldsTheClipAndItsEvents) {
    Rig rig = Make();
    Time::SetTimeScale(0);
    App().RunFor(2);
    EXPECT_EQ(rig.Anim->CurrentStateTime(), 0);
    EXPECT_EQ(Hits(rig), 0u);
    // Set while time stands still, the trigger is kept and not dropped; the transition is taken
    // once time runs again.
    rig.Anim->SetTrigger("Attack");
    Step();
    EXPECT_TRUE(rig.Anim->IsInState("Idle")) << "no transition while time stands still";
    Time::SetTimeScale(1);
    // Long enough to pass the idle's hit at 0.3 s had it stayed there, and short of the attack's
    // end at 0.5 s.
    App().RunFor(0.35);
    EXPECT_EQ(Hits(rig), 0u) << "the trigger took it to the attack before the hit";
    EXPECT_TRUE(rig.Anim->IsInState("Attack"));
}

TEST_F(AnimatorTest, NoEventFiresAfterTheAnimatorOrItsObjectIsDisabled) {
    struct Case {
        const char* What;
        std::function<void(Rig&)> Disable;
    };
    const Case cases[] = {
        {"animator disabled", [](Rig& r) { r.Anim->SetEnabled(false); }},
        {"object deactivated", [](Rig& r) { r.Anim->GetSceneObject().SetActive(false); }},
        {"object destroyed", [](Rig& r) { Destroy(&r.Anim->GetSceneObject()); }},
    };
    for (const Case& c : cases) {
        Rig rig = Make();
        // Stops just short of the hit at 0.3 s. The 1.5 s that follow would cross 0.3 and 1.3 s if
        // the animator still ran.
        App().RunFor(0.25);
        c.Disable(rig);
        HitReceiver* receiver = rig.Receiver;
        App().RunFor(1.5);
        // The receiver goes away with its object, so its calls are not read in that case; the
        // active count after the loop covers it.
        if (c.What != std::string("object destroyed")) {
            EXPECT_TRUE(receiver->Calls.empty()) << c.What;
        }
    }
    EXPECT_EQ(Animator::ActiveCount(), 0u);
}

TEST_F(AnimatorTest, AnEventThatDisablesItsObjectStopsTheEventsAfterIt) {
    // With no "DefaultState" given, the animator starts in the one state there is. Two hits share
    // 0.3 s to show that even an event at the same time is held back once the first has switched
    // the object off.
    Resources::RegisterJson("Animators/Twice",
                            Json{{"States", Json::array({State("Idle", 1, true,
                                                               Json::array({Hit(0.3), Hit(0.3), Hit(0.6)}))})}});
    Rig rig = Make("Animators/Twice");
    rig.Receiver->OnHit = [](HitReceiver& r) { r.GetSceneObject().SetActive(false); };
    // One step crosses 0.3, 0.3 and 0.6 s, so all three events are due in the same frame.
    App().Step(1.0);
    EXPECT_EQ(Hits(rig), 1u);
}

TEST_F(AnimatorTest, ATriggerIsConsumedByTheOneTransitionThatTakesIt) {
    Rig rig = Make();
    Step();
    rig.Anim->SetTrigger("Attack");
    EXPECT_TRUE(rig.Anim->IsTriggerSet("Attack"));
    Step();
    EXPECT_TRUE(rig.Anim->IsInState("Attack")) << "the first transition that holds is taken";
    EXPECT_FALSE(rig.Anim->IsTriggerSet("Attack"));
    // Five frames of 1/60 s are about 0.083 s, far from the attack's exit at 0.5 s. The state
    // therefore stays in Attack, where the transition to Hurt is tested with the trigger cleared.
    Step(5);
    EXPECT_FALSE(rig.Anim->IsInState("Hurt")) << "the attack's own transition on the trigger found it consumed";
}

TEST_F(AnimatorTest, AClipThatDoesNotLoopEndsOnceAndLeavesByItsExitTime) {
    Rig rig = Make();
    std::vector<std::string> ended;
    // The listener gets a view of the name, so the test stores its own string.
    rig.Anim->AddStateEndListener([&](Animator&, std::string_view state) { ended.emplace_back(state); });
    rig.Anim->Play("Attack");
    App().SetFrameDelta(0.1);
    // Four frames of 0.1 s reach 0.4 s of the 0.5 s clip. "ExitAt" counts in clip lengths, so 1
    // means 0.5 s here.
    Step(4);
    EXPECT_TRUE(ended.empty());
    EXPECT_TRUE(rig.Anim->IsInState("Attack"));
    Step();  // reaches 0.5 s: ends, then leaves at exit time 1
    EXPECT_EQ(ended, (std::vector<std::string>{"Attack"}));
    EXPECT_TRUE(rig.Anim->IsInState("Idle"));
    // Two more seconds are two full passes of the idle, which would add entries if a loop counted
    // as an end.
    Step(20);
    EXPECT_EQ(ended.size(), 1u) << "a looping state never ends";
}

TEST_F(AnimatorTest, ConditionsTestEachParameterType) {
    // The three transitions out of Start are tried in order, and each tests a parameter of another
    // type.
    Resources::RegisterJson(
        "Animators/Conditions",
        Json{{"Parameters", Json::array({Json{{"Name", "B"}, {"Type", "Bool"}}, Json{{"Name", "I"}, {"Type", "Int"}},
                                         Json{{"Name", "F"}, {"Type", "Float"}}})},
             {"States",
              Json::array({State("Start", 1, true, Json::array(),
                                 Json::array({Json{{"To", "Bool"}, {"Conditions", {{{"Parameter", "B"}, {"Mode", "False"}}}}},
                                              Json{{"To", "Int"},
                                                   {"Conditions", {{{"Parameter", "I"}, {"Mode", "Equal"}, {"Threshold", 3}}}}},
                                              Json{{"To", "Float"},
                                                   {"Conditions",
                                                    {{{"Parameter", "F"}, {"Mode", "Greater"}, {"Threshold", 0.5}}}}}})),
                           State("Bool", 1, true), State("Int", 1, true), State("Float", 1, true)})}});
    struct Case {
        const char* Expected;
        std::function<void(Animator&)> Set;
    };
    // B starts false, which already satisfies the first transition, so the later cases set it true
    // to get past it. I = 4 fails Equal 3 and falls through to the float test. F = 0.5 stays in
    // Start because Greater is strict.
    const Case cases[] = {
        {"Bool", [](Animator&) {}},
        {"Int", [](Animator& a) { a.SetBool("B", true), a.SetInt("I", 3); }},
        {"Float", [](Animator& a) { a.SetBool("B", true), a.SetInt("I", 4), a.SetFloat("F", 0.75f); }},
        {"Start", [](Animator& a) { a.SetBool("B", true), a.SetFloat("F", 0.5f); }},
    };
    for (const Case& c : cases) {
        Rig rig = Make("Animators/Conditions");
        c.Set(*rig.Anim);
        Step();
        EXPECT_EQ(rig.Anim->CurrentStateName(), c.Expected);
        Destroy(&rig.Anim->GetSceneObject());
    }
}

TEST_F(AnimatorTest, PlayResetAndReactivationStartOverWhereAsked) {
    Rig rig = Make();
    EXPECT_EQ(rig.Anim->GetInt("Level"), 2);
    EXPECT_FLOAT_EQ(rig.Anim->GetFloat("Speed"), 0.5f);
    rig.Anim->SetInt("Level", 7);
    // Play takes effect at once, with no frame between it and the check on the time.
    rig.Anim->Play("Idle", 0.5f);
    EXPECT_DOUBLE_EQ(rig.Anim->CurrentStateTime(), 0.5);
    // 0.5 + 0.75 = 1.25 s, still before the second pass's hit at 1.3 s; the next 0.1 s crosses it.
    App().RunFor(0.75);
    EXPECT_EQ(Hits(rig), 0u) << "the pass started past the hit";
    App().RunFor(0.1);
    EXPECT_EQ(Hits(rig), 1u) << "the next pass fires at 1.3 s";

    // Puts parameters back to their "Default" values too, so Level goes from 7 to 2.
    rig.Anim->ResetToDefault();
    EXPECT_EQ(rig.Anim->GetInt("Level"), 2);
    EXPECT_EQ(rig.Anim->CurrentStateTime(), 0);

    rig.Anim->Play("Attack");
    // Off and on again with no frame in between: the activation itself is what restarts the state.
    rig.Anim->GetSceneObject().SetActive(false);
    rig.Anim->GetSceneObject().SetActive(true);
    EXPECT_TRUE(rig.Anim->IsInState("Idle")) << "a reused object starts in its default state";
}

TEST_F(AnimatorTest, MistakesAreLoggedOnceAndChangeNothing) {
    Rig rig = Make();
    // Three different mistakes (an unknown parameter, a parameter of the wrong type, an unknown
    // state) made three times each: nine calls, three warnings.
    for (int i = 0; i < 3; ++i) {
        rig.Anim->SetBool("Nope", true);
        rig.Anim->SetTrigger("IsMoving");
        rig.Anim->Play("Dance");
    }
    EXPECT_EQ(Logs().Count(LogLevel::Warning), 3u);
    EXPECT_TRUE(rig.Anim->IsInState("Idle"));
    EXPECT_FALSE(rig.Anim->GetBool("IsMoving"));
    // HasParameter compares the type as well as the name, which is why the same name gives both
    // answers.
    EXPECT_TRUE(rig.Anim->HasParameter("IsMoving", AnimatorParameterType::Bool));
    EXPECT_FALSE(rig.Anim->HasParameter("IsMoving", AnimatorParameterType::Trigger));
}

TEST_F(AnimatorTest, AnEventNobodyReceivesIsLoggedOnce) {
    // The 0.5 s loop reaches the event at 0.1, 0.6, 1.1 and 1.6 s within 2 s, so one warning for
    // four firings shows that it is not repeated.
    Resources::RegisterJson("Animators/Orphan",
                            Json{{"States", Json::array({State("Idle", 0.5, true,
                                                               Json::array({Json{{"Time", 0.1}, {"Function", "Nobody"}}}))})}});
    Make("Animators/Orphan");
    App().RunFor(2);
    EXPECT_EQ(Logs().Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "'Nobody' has no receiver"));
}

TEST_F(AnimatorTest, AMalformedControllerKeepsWhatItCanAndSaysWhatItLeftOut) {
    // Six parts cannot be used, matching the six errors: an unknown parameter type, a default
    // state that does not exist, an event at 2 s in a 1 s clip, a target that does not exist, a
    // transition with neither condition nor exit time, and a condition on the rejected parameter.
    Resources::RegisterJson(
        "Animators/Broken",
        Json{{"Parameters", Json::array({Json{{"Name", "X"}, {"Type", "Colour"}}})},
             {"DefaultState", "Missing"},
             {"States", Json::array({State("A", 1, false,
                                           Json::array({Json{{"Time", 2}, {"Function", "OnMeleeHit"}}}),
                                           Json::array({Json{{"To", "Nowhere"}, {"ExitAt", 1}},
                                                        Json{{"To", "A"}}, OnTrigger("A", "X")}))})}});
    Rig rig = Make("Animators/Broken");
    // State A itself is kept and takes the place of the default that was not found.
    EXPECT_EQ(rig.Anim->CurrentStateName(), "A");
    EXPECT_EQ(Logs().Count(LogLevel::Error), 6u);
    App().RunFor(3);
    EXPECT_EQ(Hits(rig), 0u);

    // With no controller the animator still accepts calls and frames; the error names the path
    // that was asked for.
    Rig none = Make("Animators/Absent");
    EXPECT_FALSE(none.Anim->HasController());
    none.Anim->SetTrigger("Attack");
    App().RunFor(0.1);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "Animators/Absent"));
}

TEST_F(AnimatorTest, ACopyKeepsItsSettingsAndStartsInTheDefaultState) {
    Rig rig = Make();
    rig.Anim->Speed = 2;
    rig.Anim->Clock = Animator::TimeMode::RealTime;
    // Moves the source out of its default state, so the check below can tell copied settings from
    // copied playback.
    rig.Anim->Play("Attack");
    Ref<SceneObject> copy = Instantiate(rig.Anim->GetSceneObject());
    auto& animator = *copy->GetComponent<engine::Animator>();
    EXPECT_EQ(animator.Controller.Path(), "Animators/Test");
    EXPECT_EQ(animator.Speed, 2);
    EXPECT_EQ(animator.Clock, Animator::TimeMode::RealTime);
    EXPECT_TRUE(animator.IsInState("Idle"));
    // 0.2 s at speed 2 is 0.4 s of clip time, past the hit at 0.3 s. The source stands in Attack,
    // which has no events.
    App().RunFor(0.2);
    EXPECT_EQ(copy->GetComponent<HitReceiver>()->Calls.size(), 1u) << "twice as fast: the hit came at 0.15 s";
}

TEST_F(AnimatorTest, TheSameFramesGiveTheSameEvents) {
    auto run = [this] {
        Rig rig = Make();
        // Uneven on purpose: the time after each step is 0.016, 0.316, 0.366, 2.066, 2.066 and
        // 2.316 s, which covers a hit, a skipped pass, a zero step and a late hit before the
        // trigger is set.
        const double deltas[] = {0.016, 0.3, 0.05, 1.7, 0.0, 0.25, 0.9};
        std::vector<std::string> log;
        for (double d : deltas) {
            if (d == 0.9) {
                rig.Anim->SetTrigger("Attack");
            }
            App().Step(d);
            // Logs the number of hits and not the recorded calls, since those start with the frame
            // number, which keeps counting from the first run into the second.
            log.push_back(rig.Anim->CurrentStateName() + "@" + std::to_string(rig.Anim->CurrentStateTime()) +
                          "#" + std::to_string(Hits(rig)));
        }
        Destroy(&rig.Anim->GetSceneObject());
        Step();
        return log;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(AnimatorTest, TheRealTimeClockRunsWhileTheGameIsPaused) {
    Rig rig = Make();
    // Same pause as in the time scale test, but on this clock the state passes 0.3 s and fires.
    rig.Anim->Clock = Animator::TimeMode::RealTime;
    Time::SetTimeScale(0);
    App().RunFor(0.35);
    EXPECT_EQ(Hits(rig), 1u);
}

}  // namespace
}  // namespace engine
