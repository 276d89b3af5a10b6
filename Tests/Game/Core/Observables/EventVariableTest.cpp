/*
 * Checks EventVariable, a value that calls its listeners when a write changes it and remembers the
 * value it replaced. A test adds listeners, writes with SetValue and compares what they recorded,
 * often through Watcher. Removal works by equality, so an Action built again for the same object
 * and method stands for the one added earlier. Several tests change the variable or its listeners
 * from inside a notification, where the order of calls matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Math/Vector2.h"
#include "Source/Core/Observables/EventVariable.h"
#include "Tests/Support/EngineTest.h"

using game::Action;
using game::EventVariable;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class EventVariableTest : public zktest::StaticsTest {};

// Records what its bound listener hears.
struct Watcher {
    std::vector<int> Heard;
    void OnChanged(const int& value) { Heard.push_back(value); }
    Action<const int&> Listener() { return Action<const int&>::Bind<&Watcher::OnChanged>(this); }
};

TEST_F(EventVariableTest, AChangeRemembersTheValueBeforeItAndAnEqualWriteIsNoChange) {
    EventVariable<int> variable(5);
    Watcher watcher;
    variable.AddListener(watcher.Listener());
    EXPECT_EQ(variable.Value(), 5);
    EXPECT_EQ(variable.PreviousValue(), 5);

    variable.SetValue(5);
    EXPECT_THAT(watcher.Heard, IsEmpty());
    variable.SetValue(7);
    EXPECT_EQ(variable.PreviousValue(), 5);
    variable.SetValue(9);
    EXPECT_EQ(variable.PreviousValue(), 7);
    // An equal write must not shift the history: PreviousValue stays 7 and does not become 9.
    variable.SetValue(9);
    EXPECT_EQ(variable.PreviousValue(), 7);
    EXPECT_THAT(watcher.Heard, ElementsAre(7, 9));
    const int& plain = variable;
    EXPECT_EQ(plain, 9);
}

TEST_F(EventVariableTest, TheConstructorHandlerIsTheFirstListenerAndIsNotCalledYet) {
    std::vector<std::string> heard;
    EventVariable<int> variable(1, [&heard](const int& v) { heard.push_back("first " + std::to_string(v)); });
    variable.AddListener([&heard](const int& v) { heard.push_back("second " + std::to_string(v)); });
    EXPECT_THAT(heard, IsEmpty());
    variable.SetValue(2);
    EXPECT_THAT(heard, ElementsAre("first 2", "second 2"));
}

TEST_F(EventVariableTest, AddingWithExecuteCallsOnlyThatListenerWithTheCurrentValue) {
    EventVariable<int> variable(3);
    Watcher other;
    Watcher added;
    variable.AddListener(other.Listener());
    // The true argument asks for an immediate call with the current value, 3; the listener added
    // before it hears nothing because the value did not change.
    variable.AddListener(added.Listener(), true);
    EXPECT_THAT(added.Heard, ElementsAre(3));
    EXPECT_THAT(other.Heard, IsEmpty());
}

TEST_F(EventVariableTest, ForceEventCallsEveryListenerAndChangesNothing) {
    EventVariable<int> variable(1);
    variable.ForceEvent();  // no listeners: nothing happens
    variable.SetValue(2);
    Watcher a;
    Watcher b;
    variable.AddListener(a.Listener());
    variable.AddListener(b.Listener());
    variable.ForceEvent();
    EXPECT_THAT(a.Heard, ElementsAre(2));
    EXPECT_THAT(b.Heard, ElementsAre(2));
    EXPECT_EQ(variable.PreviousValue(), 1);
}

TEST_F(EventVariableTest, AListChangedInPlaceAndSetAgainIsNoChange) {
    auto list = std::make_shared<std::vector<int>>();
    EventVariable<std::shared_ptr<std::vector<int>>> variable(list);
    int calls = 0;
    variable.AddListener([&calls](const std::shared_ptr<std::vector<int>>&) { ++calls; });
    list->push_back(1);
    // Equality here is that of the shared pointers. The same pointer is no change although the
    // vector grew, while the new vector with equal contents below is a change, because it lives at
    // another address.
    variable.SetValue(list);
    EXPECT_EQ(calls, 0);
    variable.ForceEvent();
    EXPECT_EQ(calls, 1);
    variable.SetValue(std::make_shared<std::vector<int>>(*list));
    EXPECT_EQ(calls, 2);
}

TEST_F(EventVariableTest, NaNOverNaNIsNoChangeAndVectorsCompareExactly) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EventVariable<float> health(nan);
    int calls = 0;
    health.AddListener([&calls](const float&) { ++calls; });
    // NaN is unequal to itself under ==, so a plain comparison would report a change on each such
    // write.
    health.SetValue(nan);
    EXPECT_EQ(calls, 0);
    health.SetValue(1.0f);
    EXPECT_EQ(calls, 1);

    EventVariable<engine::Vector2> position(engine::Vector2(1, 1));
    int moves = 0;
    position.AddListener([&moves](const engine::Vector2&) { ++moves; });
    // The second component is the closest float above 1; a comparison with a tolerance would miss
    // the move.
    position.SetValue(engine::Vector2(1.0f, std::nextafter(1.0f, 2.0f)));
    EXPECT_EQ(moves, 1);
}

TEST_F(EventVariableTest, AListenerAddedTwiceRunsTwiceAndOneRemovalLeavesOne) {
    EventVariable<int> variable(0);
    Watcher watcher;
    variable.AddListener(watcher.Listener());
    variable.AddListener(watcher.Listener());
    variable.SetValue(1);
    // A newly made listener for the same object and method removes one registration.
    variable.RemoveListener(watcher.Listener());
    variable.SetValue(2);
    Watcher stranger;
    // Same method but another object, so nothing is removed and the watcher still hears 3.
    variable.RemoveListener(stranger.Listener());
    variable.SetValue(3);
    EXPECT_THAT(watcher.Heard, ElementsAre(1, 1, 2, 3));
}

TEST_F(EventVariableTest, ListenersAddedOrRemovedDuringANotificationCountFromTheNext) {
    EventVariable<int> variable(0);
    Watcher late;
    Watcher removed;
    std::vector<int> first;
    variable.AddListener([&](const int& v) {
        first.push_back(v);
        if (v == 1) {
            variable.AddListener(late.Listener());
            // The removed listener still hears 1, since the notification in progress goes on with
            // the listeners it began with; late joins at the write of 2.
            variable.RemoveListener(removed.Listener());
        }
    });
    variable.AddListener(removed.Listener());
    variable.SetValue(1);
    EXPECT_THAT(removed.Heard, ElementsAre(1));
    EXPECT_THAT(late.Heard, IsEmpty());
    variable.SetValue(2);
    EXPECT_THAT(late.Heard, ElementsAre(2));
    EXPECT_THAT(removed.Heard, ElementsAre(1));
}

TEST_F(EventVariableTest, AListenerThatWritesAgainStartsANestedChange) {
    EventVariable<int> variable(0);
    std::vector<std::string> heard;
    variable.AddListener([&](const int& v) {
        heard.push_back("a" + std::to_string(v));
        if (v < 2) {
            // Writes from inside the notification. SetValue(1) calls the first listener with 1,
            // which sets 2 and runs a full round, a2 and b2, before the outer round goes on to b1.
            // So the second listener hears the newer value first.
            variable.SetValue(v + 1);
        }
    });
    variable.AddListener([&](const int& v) { heard.push_back("b" + std::to_string(v)); });
    variable.SetValue(1);
    // Each listener hears the value of its own notification.
    EXPECT_THAT(heard, ElementsAre("a1", "a2", "b2", "b1"));
    EXPECT_EQ(variable.Value(), 2);
    EXPECT_EQ(variable.PreviousValue(), 1);
}

TEST_F(EventVariableTest, DisposingTheListenersDisposableRemovesItOnce) {
    EventVariable<int> variable(0);
    Watcher watcher;
    Watcher kept;
    game::DisposableList subs;
    variable.AddListener(&subs, watcher.Listener(), false);
    variable.AddListener(kept.Listener());
    ASSERT_EQ(subs.size(), 1u);
    variable.SetValue(1);
    subs.front()->Dispose();
    // The second call must do nothing; in particular it must not take away the listener that was
    // added afterwards.
    subs.front()->Dispose();
    variable.SetValue(2);
    EXPECT_THAT(watcher.Heard, ElementsAre(1));
    EXPECT_THAT(kept.Heard, ElementsAre(1, 2));
}

TEST_F(EventVariableTest, ADisposableMayOutliveItsVariable) {
    game::DisposableList subs;
    {
        EventVariable<int> variable(0);
        variable.AddListener(
            &subs, [](const int&) {}, false);
    }
    // The variable is already destroyed, so disposing has to cope with a subscription whose source
    // is gone. DisposeAll also empties the list.
    game::DisposeAll(subs);
    EXPECT_TRUE(subs.empty());
}

TEST_F(EventVariableTest, DisposeRemovesEveryListenerAndTheValueStaysUsable) {
    EventVariable<int> variable(0);
    Watcher watcher;
    variable.AddListener(watcher.Listener());
    variable.Dispose();
    variable.SetValue(4);
    EXPECT_EQ(variable.Value(), 4);
    EXPECT_THAT(watcher.Heard, IsEmpty());
}

TEST_F(EventVariableTest, ActionsOfTheSameTargetAndLambdaAreEqual) {
    int target = 0;
    // Each call makes a new closure from the same lambda expression, hence of the same type, with
    // the same target; these two together make the actions equal.
    auto make = [&target] { return Action<const int&>(&target, [](const int&) {}); };
    EXPECT_TRUE(make() == make());
    int otherTarget = 0;
    EXPECT_FALSE(make() == Action<const int&>(&otherTarget, [](const int&) {}));
    Action<const int&> anonymous([&target](const int& v) { target = v; });
    Action<const int&> copy = anonymous;
    EXPECT_TRUE(anonymous == copy);
    // Without a target, a copy equals its original but a second action does not. The lambda here
    // reads the same but is a separate expression with a type of its own.
    EXPECT_FALSE(anonymous == Action<const int&>([&target](const int& v) { target = v; }));
}

TEST_F(EventVariableTest, AListenerAddedWithExecuteThatWritesTheValueHearsTheNestedChange) {
    EventVariable<int> variable(0);
    std::vector<int> heard;
    variable.AddListener(
        [&](const int& v) {
            heard.push_back(v);
            if (v == 0) {
                // The listener is already registered when it gets its immediate call with 0, or
                // this nested write of 1 would not reach it.
                variable.SetValue(1);
            }
        },
        true);
    EXPECT_THAT(heard, ElementsAre(0, 1));
    EXPECT_EQ(variable.ListenerCount(), 1u);
}

TEST_F(EventVariableTest, ManyListenersAddedDuringANotificationAllCountFromTheNext) {
    EventVariable<int> variable(0);
    int lateCalls = 0;
    variable.AddListener([&](const int& v) {
        if (v == 1) {
            // A hundred additions exercise growth of the listener list in the middle of a
            // notification; none of the new ones may hear 1, and all of them hear 2.
            for (int i = 0; i < 100; ++i) {
                variable.AddListener([&lateCalls](const int&) { ++lateCalls; });
            }
        }
    });
    variable.SetValue(1);
    EXPECT_EQ(lateCalls, 0);
    variable.SetValue(2);
    EXPECT_EQ(lateCalls, 100);
}

// Removes its own listener when it first hears a value.
struct SelfRemover {
    EventVariable<int>* Variable = nullptr;
    std::vector<int> Heard;
    void OnChanged(const int& value) {
        Heard.push_back(value);
        // Removes by a newly built action that equals the registered one, while the notification
        // that called it is still running. The listener added after it must still be called.
        Variable->RemoveListener(Listener());
    }
    Action<const int&> Listener() { return Action<const int&>::Bind<&SelfRemover::OnChanged>(this); }
};

TEST_F(EventVariableTest, AListenerThatRemovesItselfIsCalledOnceAndOthersStay) {
    EventVariable<int> variable(0);
    Watcher before;
    Watcher after;
    SelfRemover self{&variable, {}};
    variable.AddListener(before.Listener());
    variable.AddListener(self.Listener());
    variable.AddListener(after.Listener());
    variable.SetValue(1);
    variable.SetValue(2);
    EXPECT_THAT(self.Heard, ElementsAre(1));
    EXPECT_THAT(before.Heard, ElementsAre(1, 2));
    EXPECT_THAT(after.Heard, ElementsAre(1, 2));
}

}  // namespace
