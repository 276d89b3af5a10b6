/*
 * Checks the state a running level shares through Get::LevelViewVars(): the blockers that stop
 * game time, the values at the first read, and Clear, which ends what is on the level. The tests
 * write into the shared object, call one of its methods and read the result back, or look at what
 * small recording subclasses noted. Lists on the level hold references only; the objects belong to
 * the test, which keeps them alive while Clear calls Destroy on them. The last test covers
 * BaseManager, whose Deinit ends its view event subscriptions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time/Time.h"
#include "Source/Game/BaseManager.h"
#include "Source/Game/Battle/EnemyCharacter.h"
#include "Source/Game/Battle/HeroCharacter.h"
#include "Source/Game/Buildings/Building.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Levels/LevelView.h"
#include "Source/Game/Logic/SlowMotionManager.h"
#include "Source/Game/TutorialCommonVars.h"
#include "Source/Game/ViewVars.h"
#include "Tests/Support/EngineTest.h"

using engine::Time;
using game::Get;
using game::LevelViewVars;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LevelViewVarsTest : public zktest::EngineTest {
protected:
    // Asks Get anew at each use, so no test holds on to a reference of its own.
    LevelViewVars& Vars() { return Get::LevelViewVars(); }
};

// Calls made in the listed order and the time scale that has to remain after the last one.
struct BlockerCase {
    std::vector<std::pair<char, std::string>> Calls;  // 'S' StopMovement, 'R' ResumeMovement
    float ExpectedScale;
};

class TimeBlockerTest : public LevelViewVarsTest, public testing::WithParamInterface<BlockerCase> {};

TEST_P(TimeBlockerTest, TimeStandsStillWhileAnyBlockerIsHeld) {
    for (const auto& [kind, id] : GetParam().Calls) {
        if (kind == 'S') {
            Vars().StopMovement(id);
        } else {
            Vars().ResumeMovement(id);
        }
    }
    EXPECT_EQ(Time::TimeScale(), GetParam().ExpectedScale);
}

// Blockers form a set of ids and not a count: two different ids need two resumes, but the same id
// stopped twice is released by one. Resuming an unknown id changes nothing, so time runs on at 1
// with no blocker and stays at 0 while "A" is held.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeBlockerTest,
    testing::Values(
        BlockerCase{{{'S', "LevelPausePopup"}, {'S', "RateUsPopup"}, {'R', "LevelPausePopup"}}, 0.0f},
        BlockerCase{
            {{'S', "LevelPausePopup"}, {'S', "RateUsPopup"}, {'R', "LevelPausePopup"}, {'R', "RateUsPopup"}},
            1.0f},
        BlockerCase{{{'S', "LevelPausePopup"}, {'S', "LevelPausePopup"}, {'R', "LevelPausePopup"}}, 1.0f},
        BlockerCase{{{'R', "NeverAdded"}}, 1.0f}, BlockerCase{{{'S', "A"}, {'R', "NeverAdded"}}, 0.0f}));

TEST_F(LevelViewVarsTest, ResumingTheLastBlockerRestoresNormalSpeedEvenAfterSlowMotion) {
    // This speed is not remembered: the resume below sets 1 and not 0.3.
    Time::SetTimeScale(0.3f);
    Vars().StopMovement("PowerUpShop");
    App().RunFor(1.0);
    EXPECT_EQ(Time::GameTime(), 0.0f);
    Vars().ResumeMovement("PowerUpShop");
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_THAT(Vars().TimeBlockers(), IsEmpty());
}

TEST_F(LevelViewVarsTest, StoppingMovementKillsTheSlowMotionTween) {
    struct Recording : game::SlowMotionManager {
        // Counts the calls in place of the real work; a single stop has to make exactly one.
        int Kills = 0;
        void KillSlowMotionTween() override { ++Kills; }
    };
    auto manager = std::make_shared<Recording>();
    Vars().SlowMotionManager = manager;
    Vars().StopMovement("LevelPausePopup");
    EXPECT_EQ(manager->Kills, 1);
}

TEST_F(LevelViewVarsTest, TheFirstReadShowsTheInitialState) {
    EXPECT_EQ(Vars().CurrentSubStage.Value(), game::SubStageName::LevelLoad);
    EXPECT_TRUE(Vars().IsBuildingsWorkAnimated.Value());
    // An ASSERT, because the next line reads through the pointer.
    ASSERT_NE(Vars().BuildingCards.Value(), nullptr);
    EXPECT_TRUE(Vars().BuildingCards.Value()->empty());
    EXPECT_EQ(Vars().PreparationTimerState.Value(), game::PreparationTimerState::WaitingForBuilding);
    EXPECT_EQ(static_cast<int>(Vars().LevelType.Value()), 0);
    EXPECT_EQ(&Get::LevelViewVars(), &Vars());

    game::ViewVars& view = Get::ViewVars();
    EXPECT_EQ(view.CurrentStage.Value(), game::StageName::Loading);
    EXPECT_EQ(view.CurrentAdsControllerType.Value(), game::AdsControllerType::Ads);
    // No bundle list exists yet, whereas the list of active items below is there from the start.
    EXPECT_EQ(view.Bundles.Value(), nullptr);
    ASSERT_NE(view.ActiveIapItems.Value(), nullptr);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(view.PreviosStage));

    game::TutorialCommonVars& tutorial = Get::TutorialVars();
    EXPECT_FALSE(tutorial.IsActivationZoneActive.Value());
    EXPECT_TRUE(tutorial.IsProductionEnabled.Value());
    EXPECT_TRUE(tutorial.IsZoneMovable && tutorial.IsZoneRotatable);
}

// Level objects that record their end and take themselves out of their list, as the real ones do. The test
// owns them, as their manager or service will.
std::vector<std::string>* g_ended = nullptr;

// Destroy notes the name and erases the object's own entry, so the list shrinks while Clear is
// walking it. The object is not deleted by this; its unique_ptr does that later. Name, List and
// g_ended have to be set before Destroy runs.
template <class Base>
struct Listed : Base {
    std::string Name;
    std::vector<game::LogicRef<Base>>* List = nullptr;
    void Destroy() override {
        g_ended->push_back(Name);
        auto& list = *List;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->Get() == this) {
                // Erasing invalidates the iterator, so the loop has to end here.
                list.erase(it);
                break;
            }
        }
    }
};

template <class Base>
void Add(std::vector<std::unique_ptr<game::LogicObject>>& owner, std::vector<game::LogicRef<Base>>& list,
         const std::string& name) {
    auto item = std::make_unique<Listed<Base>>();
    item->Name = name;
    item->List = &list;
    // The reference is taken before the move below, which leaves item null. The object itself
    // stays where it is, so the reference remains good.
    list.emplace_back(item.get());
    owner.push_back(std::move(item));
}

struct RecordingLevelView : game::LevelView {
    bool* Cleared = nullptr;
    void ClearBeforeDestroy() override { *Cleared = true; }
};

TEST_F(LevelViewVarsTest, ClearEndsEverythingOnTheLevelLastToFirstAndDestroysTheView) {
    std::vector<std::string> ended;
    g_ended = &ended;
    std::vector<std::unique_ptr<game::LogicObject>> owner;
    for (const char* name : {"h1", "h2", "h3"}) {
        Add(owner, Vars().HeroesOnLevel, name);
    }
    for (const char* name : {"e1", "e2"}) {
        Add(owner, Vars().EnemiesOnLevel, name);
    }
    for (const char* name : {"b1", "b2", "b3", "b4"}) {
        Add(owner, Vars().BuildingsOnLevel, name);
    }
    // Kept as a second pointer to the same list, to show later that Clear emptied it and did not
    // replace it.
    auto cards = Vars().BuildingCards.Value();
    cards->push_back(nullptr);
    Vars().UnitsCount.Set(game::UnitType::Rooster, 2);
    Vars().UnitsCapacity.Set(game::UnitType::Rooster, 4);
    int keyModified = 0;
    // Subscribed after the two Set calls, so a count above zero could only come from subscribing
    // or from Clear.
    Vars().UnitsCount.Subscribe([&keyModified](game::UnitType, int32_t) { ++keyModified; }, false);
    bool cleared = false;
    auto& view = engine::SceneObject::Create("Level_1")->AddComponent<RecordingLevelView>();
    view.Cleared = &cleared;
    Vars().LevelView = &view;
    Vars().IsFightPaused = true;
    // Not part of what Clear resets: the value 3 is expected to survive.
    Vars().Wave.SetValue(3);

    Vars().Clear();
    g_ended = nullptr;

    // Heroes go first, then enemies, then buildings, each list from its last entry to its first.
    // Going backwards, an object that erases itself does not shift the entries still to come.
    EXPECT_THAT(ended, ElementsAre("h3", "h2", "h1", "e2", "e1", "b4", "b3", "b2", "b1"));
    EXPECT_TRUE(Vars().HeroesOnLevel.empty() && Vars().EnemiesOnLevel.empty() &&
                Vars().BuildingsOnLevel.empty());
    EXPECT_EQ(Vars().BuildingCards.Value(), cards) << "the same list, emptied in place";
    EXPECT_TRUE(cards->empty());
    EXPECT_EQ(Vars().UnitsCount.Count(), 0);
    EXPECT_EQ(Vars().UnitsCapacity.Count(), 0);
    EXPECT_EQ(keyModified, 0);
    EXPECT_TRUE(cleared);
    EXPECT_FALSE(Vars().LevelView);
    EXPECT_FALSE(Vars().IsFightPaused);
    EXPECT_EQ(Vars().Wave.Value(), 3);
    // The view's scene object is looked up only after a frame has passed since Clear.
    Step();
    EXPECT_EQ(engine::SceneManager::Find("Level_1"), nullptr);
}

TEST_F(LevelViewVarsTest, ClearCopesWithAnItemThatTakesOthersOutWithIt) {
    // Empties the whole list on its own end. It stands last and so is ended first, after which the
    // positions of the other two no longer exist; Clear has to check the list again before going
    // on.
    struct Greedy : game::HeroCharacter {
        std::vector<game::LogicRef<game::HeroCharacter>>* List = nullptr;
        void Destroy() override { List->clear(); }
    };
    game::HeroCharacter first;
    game::HeroCharacter second;
    Greedy greedy;
    greedy.List = &Vars().HeroesOnLevel;
    Vars().HeroesOnLevel = {&first, &second, &greedy};
    Vars().Clear();
    EXPECT_TRUE(Vars().HeroesOnLevel.empty());
}

TEST_F(LevelViewVarsTest, AnObjectItsOwnerLetGoReadsAsNoneAndClearOnlyDropsIt) {
    std::vector<std::string> ended;
    g_ended = &ended;
    std::vector<std::unique_ptr<game::LogicObject>> owner;
    Add(owner, Vars().BuildingsOnLevel, "kept");
    Add(owner, Vars().BuildingsOnLevel, "let go");
    Vars().DraggedBuilding = Vars().BuildingsOnLevel[1];
    // Deletes "let go" while the list and DraggedBuilding still refer to it. Both references then
    // read as none, but the list keeps its entry until Clear.
    owner.pop_back();

    EXPECT_FALSE(Vars().BuildingsOnLevel[1]);
    EXPECT_FALSE(Vars().DraggedBuilding);
    EXPECT_TRUE(Vars().BuildingsOnLevel[0]);
    Vars().Clear();
    g_ended = nullptr;
    // Destroy was not called for the dead entry, which was only removed.
    EXPECT_THAT(ended, ElementsAre("kept"));
    EXPECT_TRUE(Vars().BuildingsOnLevel.empty());
}

TEST_F(LevelViewVarsTest, BaseManagerDropsItsSubscriptionsInDeinit) {
    struct Ping : game::EventBase {};
    game::BaseManager manager;
    int heard = 0;
    // A std::function without a target is refused and leaves no subscription behind.
    std::function<void(const Ping&)> empty;
    EXPECT_FALSE(manager.SubscribeOnView(empty));
    EXPECT_TRUE(manager.Subscriptions().empty());
    EXPECT_TRUE(manager.SubscribeOnView([&heard](const Ping&) { ++heard; }));
    game::ViewEventBus::Publish(Ping{});
    manager.Deinit();
    EXPECT_TRUE(manager.Subscriptions().empty());
    game::ViewEventBus::Publish(Ping{});
    // Only the first Ping counts; the one published after Deinit finds no subscriber.
    EXPECT_EQ(heard, 1);
}

}  // namespace
