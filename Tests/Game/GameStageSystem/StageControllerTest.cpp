// The stage machine: showing, following finishes, hiding, cheats and view-bus subscriptions of stages.

#include "Source/GameStageSystem/StageController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Source/Core/Events/EventBase.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Get.h"
#include "Source/Game/ViewVars.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/ProbeStage.h"

namespace game {
namespace {

using zktest::ProbeStage;
using zktest::Text;
using Calls = std::vector<std::string>;

// Carries no data, because the subscription test counts deliveries and nothing else.
struct EventPing : EventBase {};

// All three probes write to one _log, so a single list shows the order of calls across stages.
// They form a chain: Loading leads to Transition, Transition to Gameplay, and Gameplay has the
// empty StageId as its next, meaning none.
class StageControllerTest : public zktest::EngineTest {
public:
    // Public because the Act functions of RefusedCase stand outside the class and get the fixture
    // by reference. It dereferences _controller, so Started() has to run first.
    StageController& Controller() { return *_controller; }

protected:
    StageControllerTest()
        : _loading(StageName::Loading, StageName::Transition, _log),
          _transition(StageName::Transition, StageName::Gameplay, _log),
          _gameplay(StageName::Gameplay, StageId{}, _log) {}

    // The three stages under one controller, the first one shown; the calls so far are forgotten.
    StageController& Started() {
        // The controller gets plain pointers; the stages remain members of the fixture, which owns
        // them.
        _controller = std::make_unique<StageController>(
            std::vector<AbstractStageBase*>{&_loading, &_transition, &_gameplay});
        // The announcement goes into the same log as the stage calls, so its place after Show can
        // be checked, not just its presence.
        _controller->StageChanged.Add([this] { _log.Add("StageChanged"); });
        _controller->Init(StageName::Loading);
        // Drops Loading.Initialize and Loading.Show, so a test's expected list begins with its own
        // first action.
        _log.Clear();
        return *_controller;
    }

    const Calls& Log() const { return _log.Events; }

    // Declared first because the probes take it in their constructors. Members are destroyed in
    // reverse order, so the log also outlives the probes that write to it.
    zktest::EventLog _log;
    ProbeStage _loading;
    ProbeStage _transition;
    ProbeStage _gameplay;
    // Declared last and so destroyed first, while the stages it points to still exist.
    std::unique_ptr<StageController> _controller;
};

// Builds its own controller, since Started() clears the very calls this test is about.
TEST_F(StageControllerTest, TheFirstStageIsInitialisedAndShownWithoutAChange) {
    StageController controller({&_loading, &_transition});
    controller.StageChanged.Add([this] { _log.Add("StageChanged"); });
    // Handing over the stages selects none of them; the current stage is null until Init.
    EXPECT_EQ(controller.Stage(), nullptr);
    controller.Init(StageName::Loading, Text("boot"));
    // The list ends at Show: the first stage replaces nothing, so no StageChanged follows. The
    // text given to Init arrives as the argument of Initialize.
    EXPECT_EQ(Log(), (Calls{"Loading.Initialize(boot)", "Loading.Show"}));
    EXPECT_EQ(controller.Stage(), &_loading);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "Showing stage Loading"));
}

TEST_F(StageControllerTest, AFinishHidesTheStageRecordsItAndShowsItsNextWithTheArgumentsBeforeTheChange) {
    StageController& controller = Started();
    _loading.Finish(Text("to the transition"));
    // The old stage is taken down completely before the next is initialised, so the two are not up
    // together. The announcement comes last, once the new stage has been shown.
    EXPECT_EQ(Log(), (Calls{"Loading.DeInitialize", "Loading.Hide",
                            "Transition.Initialize(to the transition)", "Transition.Show", "StageChanged"}));
    EXPECT_EQ(controller.Stage(), &_transition);
    // Holds the id of the stage just left, not of the one now shown.
    EXPECT_EQ(Get::ViewVars().PreviosStage, StageId(StageName::Loading));
    _log.Clear();

    // The second step shows that finishes are followed from a stage reached by a switch too, and
    // that a Finish without arguments arrives as "none" instead of repeating the earlier text.
    _transition.Finish();
    EXPECT_EQ(Log(), (Calls{"Transition.DeInitialize", "Transition.Hide", "Gameplay.Initialize(none)",
                            "Gameplay.Show", "StageChanged"}));
    EXPECT_EQ(Get::ViewVars().PreviosStage, StageId(StageName::Transition));
}

struct RefusedCase {
    // Used both in the failure message and as the suffix of the generated test name, so it must be
    // unique and made of characters that GoogleTest accepts there: letters and digits, no spaces.
    const char* Name;
    // What goes wrong, done on the started fixture.
    std::function<void(StageControllerTest&, ProbeStage& current, ProbeStage& other)> Act;
    engine::LogLevel Level;
    // Looked up with Contains, so a row may give just the telling part of the message.
    const char* Logged;
};

// WithParamInterface adds GetParam() without bringing in a second testing::Test base, which the
// fixture already has.
class StageControllerRefusalTest : public StageControllerTest,
                                   public testing::WithParamInterface<RefusedCase> {};

// Each of these leaves the current stage shown: nothing is hidden, shown or announced.
TEST_P(StageControllerRefusalTest, TheCurrentStageStaysShownAndTheReasonIsLogged) {
    StageController& controller = Started();
    // The current stage is Loading and the other is Gameplay, which is in the set but is neither
    // current nor Loading's next.
    GetParam().Act(*this, _loading, _gameplay);
    // An empty log rules out StageChanged as well, since Started() records it here.
    EXPECT_EQ(Log(), Calls{});
    EXPECT_EQ(controller.Stage(), &_loading);
    EXPECT_TRUE(Logs().Contains(GetParam().Level, GetParam().Logged)) << GetParam().Name;
    // Still the empty id: a refused switch must not record a stage as left.
    EXPECT_EQ(Get::ViewVars().PreviosStage, StageId{});
}

// The level depends on the cause. A finish from the wrong stage, or one with no next stage, is a
// warning; an id that leads to no stage of the set is an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, StageControllerRefusalTest,
    testing::Values(
        RefusedCase{"AStageThatIsNotCurrentFinishes",
                    [](StageControllerTest&, ProbeStage&, ProbeStage& other) { other.Finish(); },
                    engine::LogLevel::Warning,
                    "The stage Gameplay finished while Loading is the current one"},
        RefusedCase{
            "TheCurrentStageFinishesForAnother",
            [](StageControllerTest&, ProbeStage& current, ProbeStage& other) { current.FinishAs(&other); },
            engine::LogLevel::Warning, "finished while Loading is the current one"},
        RefusedCase{"TheCurrentStageHasNoNextStage",
                    [](StageControllerTest&, ProbeStage& current, ProbeStage&) {
                        // The empty id means that nothing follows, which is different from an id
                        // that cannot be found.
                        current.SetNextStage(StageId{});
                        current.Finish();
                    },
                    engine::LogLevel::Warning, "The stage Loading finished with no next stage; it stays"},
        RefusedCase{"TheNextStageIsNotInTheSet",
                    [](StageControllerTest&, ProbeStage& current, ProbeStage&) {
                        // Meta is a valid name, but it is not among the three stages given to the
                        // controller.
                        current.SetNextStage(StageName::Meta);
                        current.Finish();
                    },
                    engine::LogLevel::Error, "finished towards Meta, which is not one of its set"},
        RefusedCase{"TheNextStageIsASubStageOfTheSameNumber",
                    [](StageControllerTest&, ProbeStage& current, ProbeStage&) {
                        // An id is compared by its enumeration as well as its number, so a
                        // sub-stage does not match a stage that happens to have the same number.
                        current.SetNextStage(SubStageName::Preparation);
                        current.Finish();
                    },
                    engine::LogLevel::Error, "finished towards Preparation"},
        RefusedCase{"ACheatNamesAnUnknownStage",
                    [](StageControllerTest& test, ProbeStage&, ProbeStage&) {
                        // A cheat switches without any stage finishing, so its target is checked
                        // on a path of its own. The check has to come before hiding, or the player
                        // would be left with no stage shown.
                        test.Controller().CheatInit(StageName::Meta);
                    },
                    engine::LogLevel::Error, "There is no stage Meta to switch to"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.Name); });

TEST_F(StageControllerTest, HidingIsDoneOnceAndAFinishAfterItShowsTheNextStageWithoutHidingAgain) {
    StageController& controller = Started();
    controller.HideCurrentStage();
    // The repeated call adds nothing to the log, so DeInitialize runs once for one showing.
    controller.HideCurrentStage();
    EXPECT_EQ(Log(), (Calls{"Loading.DeInitialize", "Loading.Hide"}));
    EXPECT_EQ(controller.Stage(), &_loading) << "a hidden stage is still the current one";
    _log.Clear();

    _loading.Finish();
    // Hiding does not stop the controller from following the stage. The switch leaves out
    // DeInitialize and Hide, which have already run, and still announces the change.
    EXPECT_EQ(Log(), (Calls{"Transition.Initialize(none)", "Transition.Show", "StageChanged"}));
}

TEST_F(StageControllerTest, ACheatWithTheCurrentIdShowsTheSameStageAgainWithNoData) {
    StageController& controller = Started();
    controller.CheatInit(StageName::Loading);
    // Asking for the current id is not skipped as "already there": the stage goes through a full
    // take-down and start.
    EXPECT_EQ(Log(), (Calls{"Loading.DeInitialize", "Loading.Hide", "Loading.Initialize(none)",
                            "Loading.Show", "StageChanged"}));
    EXPECT_EQ(controller.Stage(), &_loading);
    // The stage left and the stage shown are the same here, so the previous id equals the current
    // one.
    EXPECT_EQ(Get::ViewVars().PreviosStage, StageId(StageName::Loading));
}

TEST_F(StageControllerTest, AStageThatFinishesInsideItsShowIsFollowedThrough) {
    StageController& controller = Started();
    // Runs during Transition's Show, so the second finish arrives while the switch from Loading is
    // still under way.
    _transition.OnShow = [this] { _transition.Finish(Text("at once")); };
    _loading.Finish();
    // The announcement for the first switch waits until the second has run, so both StageChanged
    // entries stand at the end, after Gameplay.Show. One entry belongs to each switch.
    EXPECT_EQ(Log(),
              (Calls{"Loading.DeInitialize", "Loading.Hide", "Transition.Initialize(none)", "Transition.Show",
                     "Transition.DeInitialize", "Transition.Hide", "Gameplay.Initialize(at once)",
                     "Gameplay.Show", "StageChanged", "StageChanged"}));
    EXPECT_EQ(controller.Stage(), &_gameplay);
}

TEST_F(StageControllerTest, ASecondStageWithAnIdAlreadyThereIsLeftOut) {
    // The twin would also log as "Loading", so it gets its own log; otherwise its calls could not
    // be told from those of _loading.
    zktest::EventLog otherLog;
    ProbeStage twin(StageName::Loading, StageName::Gameplay, otherLog);
    StageController controller({&_loading, &twin, &_transition});
    // The clash is reported by the constructor, before any stage is shown. The first stage in the
    // list keeps the id.
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Two stages have the id Loading"));
    controller.Init(StageName::Loading);
    EXPECT_EQ(controller.Stage(), &_loading);
    EXPECT_EQ(otherLog.Events, Calls{});
    // Ids of different enumerations never clash, whatever their numbers.
    ProbeStage levelLoad(SubStageName::LevelLoad, StageId{}, _log);
    // Removes the error about the twin, so the count below covers the mixed set alone.
    Logs().Clear();
    StageController mixed({&_loading, &levelLoad});
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(StageControllerTest, ADisposedControllerNoLongerFollowsFinishes) {
    StageController& controller = Started();
    controller.Dispose();
    _loading.Finish();
    // Dispose itself hides nothing, and the finish after it is ignored; the current stage can
    // still be read.
    EXPECT_EQ(Log(), Calls{});
    EXPECT_EQ(controller.Stage(), &_loading);
    // Destroying it afterwards, and a stage going before its controller, are both safe.
    _controller.reset();
    auto early = std::make_unique<ProbeStage>(StageName::Meta, StageId{}, _log);
    auto controllerOfEarly = std::make_unique<StageController>(std::vector<AbstractStageBase*>{early.get()});
    // The stage goes while it is merely in the controller's list: Init was not called, so it is
    // not the current one.
    early.reset();
    controllerOfEarly.reset();
}

TEST_F(StageControllerTest, AStageHoldsItsViewSubscriptionsUntilItsNextDeInitialize) {
    ProbeStage parent(StageName::Gameplay, StageId{}, _log);
    ProbeStage child(SubStageName::Battle, StageId{}, _log);
    parent.AddSubStage(child);
    int heard = 0;
    // The handler is a std::function holding no target. It is refused with false at subscription
    // instead of failing when an event is published.
    EXPECT_FALSE(parent.SubscribeOnView<EventPing>(std::function<void(const EventPing&)>{}))
        << "an empty handler subscribes nothing";
    EXPECT_EQ(parent.SubscriptionCount(), 0u);
    EXPECT_TRUE(parent.SubscribeOnView([&heard](const EventPing&) { ++heard; }));
    // Adds 10 where the parent adds 1, so the sum tells who heard: 1 + 10 = 11 means each of them
    // exactly once.
    child.SubscribeOnView([&heard](const EventPing&) { heard += 10; });
    ViewEventBus::Publish(EventPing{});
    EXPECT_EQ(heard, 11);

    _log.Clear();
    parent.DeInitialize();
    // Sub-stages are taken down before the stage that holds them.
    EXPECT_EQ(Log(), (Calls{"Battle.DeInitialize", "Gameplay.DeInitialize"}));
    ViewEventBus::Publish(EventPing{});
    // Had the parent's handler survived, the sum would be 12; the child's, 21.
    EXPECT_EQ(heard, 11) << "the sub-stage's subscription went with the stage's";
}

TEST_F(StageControllerTest, InitialisingAStageReachesItsSubStagesInTheOrderTheyWereAdded) {
    ProbeStage parent(StageName::Gameplay, StageId{}, _log);
    ProbeStage load(SubStageName::LevelLoad, StageId{}, _log);
    ProbeStage battle(SubStageName::Battle, StageId{}, _log);
    ProbeStage battleTwin(SubStageName::Battle, StageId{}, _log);
    parent.AddSubStage(load);
    parent.AddSubStage(battle);
    // Refused because the id is taken, so the size is 2 and Battle is initialised once.
    parent.AddSubStage(battleTwin);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "already holds a sub-stage Battle"));
    parent.Initialize(Text("level 3"));
    // The sub-stages come first, in the order added, then the parent; all get the same arguments.
    EXPECT_EQ(Log(), (Calls{"LevelLoad.Initialize(level 3)", "Battle.Initialize(level 3)",
                            "Gameplay.Initialize(level 3)"}));
    EXPECT_EQ(parent.SubStages().size(), 2u);
}

TEST_F(StageControllerTest, ArgumentsOfAnotherKindAreLoggedAndReadAsNone) {
    ASSERT_NE(_loading.TextArgs(Text("level 2")), nullptr);
    EXPECT_EQ(*_loading.TextArgs(Text("level 2")), "level 2");
    // Absent arguments give null without an error, since a stage may be started with none.
    EXPECT_EQ(_loading.TextArgs({}), nullptr);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u) << "nothing is allowed";
    // An int where text is expected gives null too, but this time with an error that names the
    // stage.
    EXPECT_EQ(_loading.TextArgs(std::any(42)), nullptr);
    EXPECT_TRUE(
        Logs().Contains(engine::LogLevel::Error, "The stage Loading was given arguments of another kind"));
}

TEST(StageIdNameTest, EveryIdReadsByItsNameAndAnUnnamedValueByItsEnumerationAndNumber) {
    // The values 7 and -1 are cast in because no enumerator has them. The text then falls back to
    // the enumeration and the signed number, so an unknown id can still be traced in a log.
    const std::vector<std::pair<StageId, std::string>> cases{
        {StageName::Loading, "Loading"},
        {StageName::Meta, "Meta"},
        {SubStageName::LevelLoad, "LevelLoad"},
        {SubStageName::LevelResume, "LevelResume"},
        {MetaSubStageName::MetaScreenTalents, "MetaScreenTalents"},
        {static_cast<StageName>(7), "StageName 7"},
        {static_cast<SubStageName>(-1), "SubStageName -1"},
        {StageId{}, "none"},
    };
    for (const auto& [id, name] : cases) {
        EXPECT_EQ(StageIdName(id), name);
    }
}

}  // namespace
}  // namespace game
