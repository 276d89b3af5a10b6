/*
 * Checks which hooks the engine credits a component class with, and that a frame calls them in the
 * right order. The mask cases compare the Overrides value of a class with the expected bits,
 * without running a frame. The fixture tests add components to an object, step the application and
 * read counters or a shared event log. A logging component holds a raw pointer to that log, which
 * has to be set after the component is added and before the next frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Scene/ComponentHooks.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Recorder.h"

using engine::Component;
using engine::SceneObject;
using testing::ElementsAre;
using zktest::EventLog;

namespace {

struct NoHooks : Component {};
struct UpdateOnly : Component {
    void Update() override {}
};
// The override is private here, so finding it can't depend on the hook being callable from outside
// the class.
class PrivateLateUpdate : public Component {
    void LateUpdate() override {}
};
struct FixedBase : Component {
    void FixedUpdate() override {}
};
// Declares Start itself and inherits FixedUpdate from its base; both bits must show in its mask.
struct FixedThenStart : FixedBase {
    void Start() override {}
};
struct LifeCycleOnly : Component {
    void OnApplicationPause(bool) override {}
    void OnApplicationFocus(bool) override {}
    void OnApplicationQuit() override {}
};

struct MaskCase {
    const char* Name;
    // Filled from HooksOf in the parameter list, so the test body itself only compares two
    // numbers.
    uint16_t Mask;
    uint16_t Expected;
};

class ComponentHooksMaskTest : public testing::TestWithParam<MaskCase> {};

TEST_P(ComponentHooksMaskTest, AClassOverridesExactlyTheHooksItOrABaseDeclares) {
    // Compares the whole mask for equality, so an extra bit fails just as a missing one does.
    EXPECT_EQ(GetParam().Mask, GetParam().Expected) << GetParam().Name;
}

// The last argument turns Name into the test name. GoogleTest needs such names to be unique and
// made of letters, digits or underscores, which limits what a new case may be called.
INSTANTIATE_TEST_SUITE_P(
    Classes, ComponentHooksMaskTest,
    testing::Values(MaskCase{"NoHooks", engine::HooksOf<NoHooks>.Overrides, 0},
                    MaskCase{"UpdateOnly", engine::HooksOf<UpdateOnly>.Overrides, Component::HookUpdate},
                    MaskCase{"PrivateLateUpdate", engine::HooksOf<PrivateLateUpdate>.Overrides,
                             Component::HookLateUpdate},
                    MaskCase{"FixedThenStart", engine::HooksOf<FixedThenStart>.Overrides,
                             Component::HookFixedUpdate | Component::HookStart},
                    MaskCase{"LifeCycleOnly", engine::HooksOf<LifeCycleOnly>.Overrides,
                             Component::HookPause | Component::HookFocus | Component::HookQuit}),
    [](const testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.Name); });

// Counts its Update and LateUpdate, which it declares private.
class HiddenCounter : public Component {
public:
    int Updates = 0;
    int LateUpdates = 0;

private:
    void Update() override { ++Updates; }
    void LateUpdate() override { ++LateUpdates; }
};

// Not registered anywhere.
class Unlisted : public HiddenCounter {};

class ComponentHooksTest : public zktest::EngineTest {
protected:
    EventLog log;
};

// Adds one counter by type, one by registered name, one as a ready-made object and one of an
// unregistered subclass. A way of adding that lost the hook mask would leave its counters at 0.
TEST_F(ComponentHooksTest, EveryWayOfMakingAComponentGivesItItsFrameHooks) {
    // Registration has to come first, because Create below looks the class up by this name.
    engine::ComponentRegistry::Register<HiddenCounter>("HiddenCounter");
    auto o = SceneObject::Create("Counters");
    std::vector<HiddenCounter*> made;
    made.push_back(&o->AddComponent<HiddenCounter>());
    made.push_back(
        static_cast<HiddenCounter*>(&o->AddComponent(engine::ComponentRegistry::Create("HiddenCounter"))));
    made.push_back(static_cast<HiddenCounter*>(&o->AddComponent(std::make_unique<HiddenCounter>())));
    made.push_back(static_cast<HiddenCounter*>(&o->AddComponent(std::make_unique<Unlisted>())));
    // Unlisted inherits only two hooks, yet its mask has all of them: the wider mask costs extra
    // calls, while a narrower one could lose overrides.
    EXPECT_EQ(made[3]->HookMask(), Component::AllHooks) << "a class nobody knows is taken to override all";
    Step(3);
    for (size_t i = 0; i < made.size(); ++i) {
        // All four were added between frames, so none misses the first one and three steps give
        // exactly 3.
        EXPECT_EQ(made[i]->Updates, 3) << i;
        EXPECT_EQ(made[i]->LateUpdates, 3) << i;
    }
}

// Logs the hooks named in its class.
struct LogsUpdate : Component {
    // Update uses this pointer without a check, so it must be set before the component gets a
    // frame.
    EventLog* Log = nullptr;
    std::string Tag;
    void Update() override { Log->Add(Tag + ".Update"); }
};
// Takes Log, Tag and Update from its base, so one component writes two events a frame, such as
// b.Update and b.LateUpdate.
struct LogsBoth : LogsUpdate {
    void LateUpdate() override { Log->Add(Tag + ".LateUpdate"); }
};
struct LogsLate : Component {
    EventLog* Log = nullptr;
    std::string Tag;
    void LateUpdate() override { Log->Add(Tag + ".LateUpdate"); }
};

template <class T>
T& Logging(SceneObject& o, EventLog& log, std::string tag) {
    // Awake and OnEnable run inside this call on an active object, before Log and Tag are set. A
    // class used here may therefore log from its frame hooks, but not from those two.
    auto& c = o.AddComponent<T>();
    c.Log = &log;
    c.Tag = std::move(tag);
    return c;
}

TEST_F(ComponentHooksTest, EachHookReachesItsComponentsInTheOrderTheySwitchedOn) {
    auto o = SceneObject::Create("O");
    auto& a = Logging<LogsUpdate>(*o, log, "a");
    Logging<LogsBoth>(*o, log, "b");
    Logging<LogsLate>(*o, log, "c");
    Step();
    // The order goes hook by hook, not component by component: both Update calls come before the
    // first LateUpdate.
    EXPECT_THAT(log.Events, ElementsAre("a.Update", "b.Update", "b.LateUpdate", "c.LateUpdate"));
    log.Clear();
    // Switching a off and on again puts it behind b for Update. The LateUpdate order stays the
    // same, as a has no such hook.
    a.SetEnabled(false);
    a.SetEnabled(true);
    Step();
    EXPECT_THAT(log.Events, ElementsAre("b.Update", "a.Update", "b.LateUpdate", "c.LateUpdate"));
}

// Adds an Update-only component from its first Update.
struct SpawnsUpdateOnly : Component {
    EventLog* Log = nullptr;
    bool Done = false;
    void Update() override {
        if (!Done) {
            // Set before adding, so that later frames don't add a second component.
            Done = true;
            Logging<LogsUpdate>(GetSceneObject(), *Log, "new");
        }
    }
};

TEST_F(ComponentHooksTest, AComponentWithoutStartStillWaitsForTheNextFrameToUpdate) {
    auto o = SceneObject::Create("O");
    o->AddComponent<SpawnsUpdateOnly>().Log = &log;
    Step();
    // The new component was added during the Update pass of this frame and must not be reached by
    // that same pass, even though it has no Start to wait for.
    EXPECT_TRUE(log.Events.empty());
    Step();
    EXPECT_THAT(log.Events, ElementsAre("new.Update"));
}

}  // namespace
