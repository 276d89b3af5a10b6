/*
 * Pins down when component hooks run, by stepping the application and comparing a log of hook
 * names with the expected sequence. Awake and OnEnable run inside the call that adds or activates,
 * Start and the frame hooks run in a step, and a deferred destroy ends with OnDisable and
 * OnDestroy after the frame's other hooks. Recorders write to the fixture's log, which tests clear
 * to look at one phase at a time. Further tests cover references to destroyed objects, exceptions,
 * application events and component lookup.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Recorder.h"

using engine::Ref;
using engine::SceneObject;
using testing::ElementsAre;
using zktest::EventLog;
using zktest::HookRecorder;

namespace {

class ComponentLifecycleTest : public zktest::EngineTest {
protected:
    EventLog log;

    // Hands the log to the constructor, because Awake already writes to it inside AddComponent.
    // Tests that leave out the tag get events that start with "c".
    HookRecorder& Add(SceneObject& o, const std::string& tag) {
        return o.AddComponent<HookRecorder>(log, tag);
    }
};

// Wakes and switches on inside AddComponent.
class AwakeProbe : public engine::Component {
public:
    // Static, as the hooks have run before the caller gets a reference to the instance. The counts
    // outlive a test, so a test resets them before use.
    static inline int Awakes = 0;
    static inline int Enables = 0;
    void Awake() override { ++Awakes; }
    void OnEnable() override { ++Enables; }
};

TEST_F(ComponentLifecycleTest, HooksRunInOrderAcrossFrames) {
    auto o = SceneObject::Create("A");
    Add(*o, "a");
    EXPECT_THAT(log.Events, ElementsAre("a.Awake", "a.OnEnable"));
    log.Clear();
    Step();
    EXPECT_THAT(log.Events, ElementsAre("a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
    log.Clear();
    Step();
    // Start is missing from the second frame: it runs once, ahead of the component's first
    // FixedUpdate.
    EXPECT_THAT(log.Events, ElementsAre("a.FixedUpdate", "a.Update", "a.LateUpdate"));
    log.Clear();
    engine::Destroy(o);
    EXPECT_TRUE(log.Events.empty()) << "destroy is deferred";
    Step();
    // An object destroyed between frames still gets the whole next frame; OnDisable and OnDestroy
    // follow its LateUpdate.
    EXPECT_THAT(log.Events,
                ElementsAre("a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"));
    EXPECT_FALSE(o);
}

TEST_F(ComponentLifecycleTest, AwakeAndOnEnableRunInsideAddComponentOnActiveObject) {
    AwakeProbe::Awakes = AwakeProbe::Enables = 0;
    auto o = SceneObject::Create("A");
    o->AddComponent<AwakeProbe>();
    EXPECT_EQ(AwakeProbe::Awakes, 1);
    EXPECT_EQ(AwakeProbe::Enables, 1);
}

TEST_F(ComponentLifecycleTest, InactiveObjectWakesWhenFirstActivated) {
    auto o = SceneObject::Create("A");
    o->SetActive(false);
    // Adding to an inactive object runs no hook at all, and the step below doesn't change that.
    o->AddComponent<HookRecorder>(log);
    Step();
    EXPECT_TRUE(log.Events.empty());
    o->SetActive(true);
    EXPECT_THAT(log.Events, ElementsAre("c.Awake", "c.OnEnable"));
    o->SetActive(false);
    o->SetActive(true);
    // The log wasn't cleared, so this is the full history. The second activation adds OnEnable but
    // no second Awake.
    EXPECT_THAT(log.Events, ElementsAre("c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"));
}

TEST_F(ComponentLifecycleTest, DisabledComponentWakesButGetsNoEnableOrFrames) {
    auto o = SceneObject::Create("A");
    // The object is off while the component is added, since on an active object OnEnable would run
    // inside AddComponent, before SetEnabled(false) could be called.
    o->SetActive(false);
    auto& r = o->AddComponent<HookRecorder>(log);
    r.SetEnabled(false);
    o->SetActive(true);
    Step();
    EXPECT_THAT(log.Events, ElementsAre("c.Awake"));
    log.Clear();
    r.SetEnabled(true);
    Step();
    // Start was held back while the component was disabled and now comes before its first frame
    // hooks.
    EXPECT_THAT(log.Events,
                ElementsAre("c.OnEnable", "c.Start", "c.FixedUpdate", "c.Update", "c.LateUpdate"));
}

TEST_F(ComponentLifecycleTest, ParentDeactivationSwitchesChildrenOff) {
    auto parent = SceneObject::Create("P");
    auto child = SceneObject::Create("C", parent.Get());
    Add(*parent, "p");
    Add(*child, "c");
    log.Clear();
    parent->SetActive(false);
    // The parent's component is told first, then the child's.
    EXPECT_THAT(log.Events, ElementsAre("p.OnDisable", "c.OnDisable"));
    // Only the state in the hierarchy changes; the child's own flag stays on, ready for when the
    // parent returns.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
}

TEST_F(ComponentLifecycleTest, DestroyIsIdempotentAndHooksRunOnce) {
    auto o = SceneObject::Create("A");
    Add(*o, "a");
    log.Clear();
    engine::Destroy(o);
    // A second request in the same frame must not queue the hooks twice.
    engine::Destroy(o);
    EXPECT_TRUE(o->IsDestroyRequested());
    EXPECT_TRUE(o) << "still alive until the end of the frame";
    App().Step();
    // By now the object is gone and the reference reads as none; both calls have to accept that.
    engine::Destroy(o);
    engine::DestroyImmediate(o);
    Step();
    auto count = [&](const std::string& e) { return std::count(log.Events.begin(), log.Events.end(), e); };
    EXPECT_EQ(count("a.OnDisable"), 1);
    EXPECT_EQ(count("a.OnDestroy"), 1);
}

TEST_F(ComponentLifecycleTest, DestroyImmediateDestroysChildrenAndComponentsNow) {
    auto parent = SceneObject::Create("P");
    auto child = SceneObject::Create("C", parent.Get());
    // A reference to the component itself, to show that it dies along with the child object.
    Ref<HookRecorder> childRecorder(&Add(*child, "c"));
    log.Clear();
    engine::DestroyImmediate(parent);
    // No step is needed, and destroying the parent takes the child with it. The parent has no
    // recorder, so only the child's events appear.
    EXPECT_THAT(log.Events, ElementsAre("c.OnDisable", "c.OnDestroy"));
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_FALSE(childRecorder);
}

TEST_F(ComponentLifecycleTest, RefAfterDestroyReadsNoneAndThrowsOnUse) {
    auto o = SceneObject::Create("A");
    Ref<HookRecorder> r(&o->AddComponent<HookRecorder>(log));
    // Made before the destroy and not touched afterwards, so the checks show that copies of a
    // reference learn of it too.
    Ref<SceneObject> copy = o;
    engine::DestroyImmediate(o);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(copy == nullptr);
    EXPECT_EQ(copy.Get(), nullptr);
    // Tells a reference whose target is gone from one that was never set; both compare as none and
    // both throw when used.
    EXPECT_TRUE(copy.WasAssigned());
    EXPECT_THROW(copy->GetName(), engine::MissingObjectError);
    EXPECT_THROW((void)r->Tag(), engine::MissingObjectError);
    Ref<SceneObject> never;
    EXPECT_THROW(never->GetName(), engine::MissingObjectError);
}

TEST_F(ComponentLifecycleTest, DestroyingAComponentLeavesTheObject) {
    auto o = SceneObject::Create("A");
    auto& r = Add(*o, "a");
    log.Clear();
    engine::Destroy(&r);
    Step();
    // Destroying a component is deferred like destroying an object, so this one still starts and
    // gets a full frame first.
    EXPECT_THAT(log.Events, ElementsAre("a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable",
                                        "a.OnDestroy"));
    EXPECT_TRUE(o);
    EXPECT_EQ(o->GetComponent<HookRecorder>(), nullptr);
}

TEST_F(ComponentLifecycleTest, TransformCannotBeDestroyedAlone) {
    auto o = SceneObject::Create("A");
    engine::DestroyImmediate(&o->GetTransform());
    EXPECT_TRUE(o);
    // The request is refused with a logged error, and the object keeps its transform.
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Transform can't be destroyed"));
}

// Destroys another object from its OnDestroy.
class ChainDestroyer : public engine::Component {
public:
    Ref<SceneObject> Other;
    // In the test below the two objects point at each other, so the second call asks for an object
    // whose destruction is already under way. That request has to end there, or the two would call
    // each other without end.
    void OnDestroy() override { engine::DestroyImmediate(Other); }
};

TEST_F(ComponentLifecycleTest, DestroyFromOnDestroyFollowsSafely) {
    auto a = SceneObject::Create("A");
    auto b = SceneObject::Create("B");
    a->AddComponent<ChainDestroyer>().Other = b;
    b->AddComponent<ChainDestroyer>().Other = a;
    engine::DestroyImmediate(a);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

// Throws from every hook it has.
class Thrower : public engine::Component {
public:
    void Update() override { throw std::runtime_error("boom in update"); }
};

TEST_F(ComponentLifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    auto o = SceneObject::Create("A");
    o->AddComponent<Thrower>();
    // Added after the thrower, so its Update comes later in the same pass. Seeing a.Update in the
    // log shows that the pass went on beyond the exception.
    auto& r = Add(*o, "a");
    (void)r;
    log.Clear();
    Step();
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "boom in update"));
    EXPECT_THAT(log.Events, testing::Contains("a.Update"));
}

TEST_F(ComponentLifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : engine::Component {
        EventLog* Log = nullptr;
        bool Done = false;
        void Update() override {
            if (!Done) {
                // Limits the test to one new component; otherwise the second step would add
                // another and log its Awake and OnEnable as well.
                Done = true;
                GetSceneObject().AddComponent<HookRecorder>(*Log, "new");
            }
        }
    };
    auto o = SceneObject::Create("A");
    o->AddComponent<Spawner>().Log = &log;
    Step();
    // Awake and OnEnable belong to AddComponent and run at once, even in the middle of an Update
    // pass.
    EXPECT_THAT(log.Events, ElementsAre("new.Awake", "new.OnEnable")) << "no Start or frame hooks yet";
    log.Clear();
    Step();
    EXPECT_THAT(log.Events, ElementsAre("new.Start", "new.FixedUpdate", "new.Update", "new.LateUpdate"));
}

TEST_F(ComponentLifecycleTest, PauseFocusAndQuitReachComponents) {
    auto o = SceneObject::Create("A");
    Add(*o, "a");
    // Gets Start and a first frame out of the way, so the log below holds application events
    // alone.
    Step();
    log.Clear();
    App().SetPaused(true);
    App().SetFocused(false);
    App().Quit();
    // There is no step in between: each call on the application reaches the component before it
    // returns.
    EXPECT_THAT(log.Events, ElementsAre("a.Pause(true)", "a.Focus(false)", "a.Quit"));
    EXPECT_TRUE(App().HasQuit());
}

}  // namespace

namespace {

struct Marker : engine::Component {};

class ComponentLookupTest : public zktest::EngineTest {};

TEST_F(ComponentLookupTest, ComponentFormsForwardToTheirObject) {
    auto parent = SceneObject::Create("P");
    auto child = SceneObject::Create("C", parent.Get());
    auto& top = parent->AddComponent<Marker>();
    auto& bottom = child->AddComponent<Marker>();
    EXPECT_EQ(bottom.GetComponent<Marker>(), &bottom);
    EXPECT_EQ(bottom.GetComponents<Marker>().size(), 1u);
    EXPECT_EQ(bottom.GetComponentInParent<Marker>(), &bottom);
    // The search covers the component's own object as well as its children, hence 2.
    EXPECT_EQ(top.GetComponentsInChildren<Marker>().size(), 2u);
    child->SetActive(false);
    // Inactive objects are left out unless the argument is true, so the child's marker drops out
    // here and returns on the next line.
    EXPECT_EQ(top.GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(top.GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(top.GetComponentInChildren<Marker>(), &top);
}

}  // namespace
