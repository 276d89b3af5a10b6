/*
 * Checks how an event bus hands an event to the handlers subscribed to its type: order, routing,
 * removal by token, handlers that change the bus while it walks them, and handlers that throw. The
 * base fixture holds one bus and a list of strings that handlers append to, so one comparison
 * tells both who ran and in what order. The sliced tests go through the shared service bus with a
 * hand-moved clock: the call delivers a first slice and Step delivers the rest. Other tests cover
 * the view bus with and without a running application, and calls made from a second thread.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/Stopwatch.h"
#include "Source/Core/Events/EventBus.h"
#include "Source/Core/Events/ServiceEventBus.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Tests/Support/EngineTest.h"

using game::EventBase;
using game::EventBus;
using game::SubscriptionToken;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

struct Ping : EventBase {
    int Value = 0;
};
// Converts to const Ping&, so it can show that inheritance plays no part in choosing subscribers.
struct DerivedPing : Ping {};
struct Other : EventBase {};

class EventBusTest : public zktest::EngineTest {
public:
    // Public, because the actions in the case table and Remove reach the bus and the call list
    // from outside the class.
    EventBus Bus;
    std::vector<std::string> Calls;

protected:
    // The handler keeps its own copy of the name but reaches Calls through this, so it must not
    // run after the fixture is gone.
    SubscriptionToken Record(const std::string& name) {
        return Bus.Subscribe([this, name](const Ping&) { Calls.push_back(name); });
    }
};

TEST_F(EventBusTest, PublishingATypeNobodySubscribedToDoesNothing) {
    Bus.Publish(Ping{});
    // The first publish met a bus with no subscriptions at all; the next one meets a bus that
    // knows only another type.
    Record("a");
    Bus.Publish(Other{});
    EXPECT_THAT(Calls, IsEmpty());
}

TEST_F(EventBusTest, SubscribersRunInOrderAndAHandlerSubscribedTwiceRunsTwice) {
    std::function<void(const Ping&)> handler = [this](const Ping& e) {
        Calls.push_back("h" + std::to_string(e.Value));
    };
    SubscriptionToken first = Bus.Subscribe<Ping>(handler);
    Record("a");
    SubscriptionToken second = Bus.Subscribe<Ping>(handler);
    // Equal handlers still need distinct tokens, or a removal could not tell the two registrations
    // apart.
    EXPECT_NE(first.Token, second.Token);
    EXPECT_EQ(first.EventItemType, std::type_index(typeid(Ping)));

    Ping ping;
    ping.Value = 7;
    Bus.Publish(ping);
    EXPECT_THAT(Calls, ElementsAre("h7", "a", "h7"));

    Calls.clear();
    // The token stands for one registration, not for the handler: the entry before "a" goes and
    // the one after it stays.
    Bus.Unsubscribe(first);
    Bus.Publish(ping);
    EXPECT_THAT(Calls, ElementsAre("a", "h7"));
}

TEST_F(EventBusTest, RoutingIsByThePublishedTypeOnly) {
    Record("base");
    Bus.Subscribe([this](const DerivedPing&) { Calls.push_back("derived"); });
    Bus.Publish(DerivedPing{});
    // Published as the base type, the derived subscriber hears nothing either.
    const Ping& asBase = DerivedPing{};
    // The object is still a DerivedPing, kept alive by the reference, but the argument's static
    // type is Ping, so only "base" is added.
    Bus.Publish(asBase);
    EXPECT_THAT(Calls, ElementsAre("derived", "base"));
}

TEST_F(EventBusTest, UnsubscribingTwiceAnEmptyOrAForeignTokenDoesNothing) {
    SubscriptionToken token = Record("a");
    Record("b");
    EventBus other;
    SubscriptionToken foreign = other.Subscribe([](const Ping&) {});
    Bus.Unsubscribe(token);
    // The second removal must find nothing; if it fell back on a position in the list, "b" would
    // be lost.
    Bus.Unsubscribe(token);
    Bus.Unsubscribe(SubscriptionToken{});
    Bus.Unsubscribe(foreign);
    Bus.Publish(Ping{});
    EXPECT_THAT(Calls, ElementsAre("b"));
    EXPECT_EQ(other.SubscriberCount(typeid(Ping)), 1u);
}

// Four subscribers A to D; the one named acts during the first delivery.
struct ReentrancyCase {
    // Printed on failure and also turned into the test's name, so two cases must still differ once
    // spaces have become underscores.
    const char* Name;
    char Actor;
    // Runs inside the actor's handler, while Publish is still walking the list, and may throw
    // after it has changed the bus.
    std::function<void(EventBusTest&, std::map<char, SubscriptionToken>&)> Act;
    std::vector<std::string> Expected;
};

class EventBusReentrancyTest : public EventBusTest, public testing::WithParamInterface<ReentrancyCase> {};

TEST_P(EventBusReentrancyTest, EverySubscriberPresentWhenReachedGetsTheEventOnce) {
    const ReentrancyCase& c = GetParam();
    std::map<char, SubscriptionToken> tokens;
    // Limits the action to one run, so a handler reached twice shows as a repeated letter and not
    // as a second change to the bus.
    bool acted = false;
    for (char name : std::string("ABCD")) {
        tokens[name] = Bus.Subscribe([this, &c, &tokens, &acted, name](const Ping&) {
            // Recorded before the action, so an actor that removes itself or throws still appears
            // in the list.
            Calls.push_back(std::string(1, name));
            if (name == c.Actor && !acted) {
                acted = true;
                c.Act(*this, tokens);
            }
        });
    }
    Bus.Publish(Ping{});
    EXPECT_THAT(Calls, ElementsAreArray(c.Expected)) << c.Name;
}

// A letter missing from the map would yield an empty token, which Unsubscribe ignores.
void Remove(EventBusTest& t, std::map<char, SubscriptionToken>& tokens, char name) {
    t.Bus.Unsubscribe(tokens[name]);
}

// A removal must not shift the walk. If B at index 1 left and the list closed up at once, C would
// slide to index 1 and a walk moving on to index 2 would skip it; the expected A, B, C, D rules
// that out. Removing C from within B drops C, which has not been reached yet, while removing A
// from within C changes nothing already delivered. A handler added during the walk joins its end.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventBusReentrancyTest,
    testing::Values(
        ReentrancyCase{
            "removes itself", 'B', [](auto& t, auto& k) { Remove(t, k, 'B'); }, {"A", "B", "C", "D"}},
        ReentrancyCase{
            "first removes itself", 'A', [](auto& t, auto& k) { Remove(t, k, 'A'); }, {"A", "B", "C", "D"}},
        ReentrancyCase{"first removes itself and the next",
                       'A',
                       [](auto& t, auto& k) {
                           // Two entries go at once, the running one and its neighbour, so the
                           // walk has to resume at C.
                           Remove(t, k, 'A');
                           Remove(t, k, 'B');
                       },
                       {"A", "C", "D"}},
        ReentrancyCase{
            "removes a later one", 'B', [](auto& t, auto& k) { Remove(t, k, 'C'); }, {"A", "B", "D"}},
        ReentrancyCase{
            "removes an earlier one", 'C', [](auto& t, auto& k) { Remove(t, k, 'A'); }, {"A", "B", "C", "D"}},
        ReentrancyCase{"removes every later one",
                       'B',
                       [](auto& t, auto& k) {
                           Remove(t, k, 'C');
                           Remove(t, k, 'D');
                       },
                       {"A", "B"}},
        ReentrancyCase{"subscribes another",
                       'B',
                       [](auto& t, auto&) { t.Bus.Subscribe([&t](const Ping&) { t.Calls.push_back("E"); }); },
                       {"A", "B", "C", "D", "E"}},
        ReentrancyCase{"removes itself and fails",
                       'B',
                       [](auto& t, auto& k) {
                           // The removal comes before the throw: it has to stand, and C and D must
                           // still be reached.
                           Remove(t, k, 'B');
                           throw std::runtime_error("handler broke");
                       },
                       {"A", "B", "C", "D"}},
        ReentrancyCase{"removes a later one and fails",
                       'B',
                       [](auto& t, auto& k) {
                           Remove(t, k, 'C');
                           throw std::runtime_error("handler broke");
                       },
                       {"A", "B", "D"}}),
    [](const testing::TestParamInfo<ReentrancyCase>& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "removes itself"
        // becomes "removes_itself".
        std::string name = info.param.Name;
        for (char& ch : name) {
            // isalnum is undefined for negative values, which a plain char can hold, hence the
            // cast.
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

TEST_F(EventBusTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    Record("a");
    // Placed between the two recorders, so "c" in the list proves that the exception did not end
    // the walk.
    Bus.Subscribe([](const Ping&) { throw std::runtime_error("handler broke"); });
    Record("c");
    Bus.Publish(Ping{});
    EXPECT_THAT(Calls, ElementsAre("a", "c"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "handler broke"));
}

TEST_F(EventBusTest, AHandlerMayPublishTheSameTypeAgain) {
    Bus.Subscribe([this](const Ping& e) {
        Calls.push_back("outer" + std::to_string(e.Value));
        // Only the event with value 0 publishes again; without this test the handler would recurse
        // without end.
        if (e.Value == 0) {
            Ping inner;
            inner.Value = 1;
            Bus.Publish(inner);
        }
    });
    Record("b");
    Bus.Publish(Ping{});
    // The inner publish runs to its end inside the first handler: outer0, then outer1 and "b" for
    // value 1, and only then "b" for value 0.
    EXPECT_THAT(Calls, ElementsAre("outer0", "outer1", "b", "b"));
}

// Time-sliced delivery, with a stopwatch that each handler moves on by one millisecond.
class SlicedDeliveryTest : public EventBusTest {
protected:
    // Moved by Tick alone, so the size of a slice depends on how many handlers ran and not on the
    // speed of the machine.
    engine::Stopwatch::Clock::time_point Now{};
    SlicedDeliveryTest() {
        engine::Stopwatch::SetTimeSourceForTests([this] { return Now; });
    }
    void Tick(int ms) { Now += std::chrono::milliseconds(ms); }
};

TEST_F(SlicedDeliveryTest, HundredOneMillisecondHandlersRunSixteenPerSliceThenTheEndAction) {
    int delivered = 0;
    for (int i = 0; i < 100; ++i) {
        // Subscribed through the static Bus() but published below through a separate
        // ServiceEventBus object: both work on the same subscribers.
        game::ServiceEventBus::Bus().Subscribe([this, &delivered](const Ping&) {
            ++delivered;
            Tick(1);
        });
    }
    int ended = 0;
    game::ServiceEventBus bus;
    bus.PublishCoroutine(Ping{}, [&ended] { ++ended; });
    // The first slice runs inside the call.
    EXPECT_EQ(delivered, 16);
    std::vector<int> perFrame;
    for (int frame = 0; frame < 8; ++frame) {
        int before = delivered;
        Step();
        perFrame.push_back(delivered - before);
    }
    // 100 handlers make six slices of 16 and one of 4. The call took the first, so five full
    // frames follow, then the 4, then idle frames that must not run the end action again.
    EXPECT_THAT(perFrame, ElementsAre(16, 16, 16, 16, 16, 4, 0, 0));
    EXPECT_EQ(ended, 1);
}

TEST_F(SlicedDeliveryTest, WithoutSubscribersTheEndActionRunsInsideTheCall) {
    int ended = 0;
    game::ServiceEventBus().PublishCoroutine(Ping{}, [&ended] { ++ended; });
    EXPECT_EQ(ended, 1);
}

TEST_F(SlicedDeliveryTest, TheSubscribersAreThoseOfTheMomentOfTheCall) {
    EventBus& bus = game::ServiceEventBus::Bus();
    std::vector<SubscriptionToken> tokens;
    // With 16 calls in the first slice, 20 handlers leave four waiting, which opens a gap where
    // the list can change before delivery is over.
    for (int i = 0; i < 20; ++i) {
        tokens.push_back(bus.Subscribe([this, i](const Ping&) {
            Calls.push_back(std::to_string(i));
            Tick(1);
        }));
    }
    bool failed = false;
    // As the 21st subscriber it throws in the second slice, so the error has to be caught and
    // logged during Step, not inside the call.
    bus.Subscribe([&failed](const Ping&) {
        failed = true;
        throw std::runtime_error("late handler broke");
    });
    game::ServiceEventBus().PublishCoroutine(Ping{});
    ASSERT_EQ(Calls.size(), 16u);
    // Removed after the snapshot: still called. Added after it: not called.
    bus.Unsubscribe(tokens[19]);
    bus.Subscribe([this](const Ping&) { Calls.push_back("late"); });
    Step();
    // 16 and the remaining 4 make 20; a call to "late" would make it 21.
    ASSERT_EQ(Calls.size(), 20u);
    EXPECT_EQ(Calls.back(), "19");
    EXPECT_TRUE(failed);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "late handler broke"));
}

TEST_F(EventBusTest, ViewBusDeliversWhileTheApplicationRuns) {
    game::ViewEventBus::Subscribe([this](const Ping&) { Calls.push_back("view"); });
    game::ViewEventBus::Publish(Ping{});
    EXPECT_THAT(Calls, ElementsAre("view"));
}

class BusesWithoutApplicationTest : public zktest::StaticsTest {};

TEST_F(BusesWithoutApplicationTest, NothingIsDeliveredAndTheViewBusGivesNoToken) {
    int calls = 0;
    SubscriptionToken view = game::ViewEventBus::Subscribe([&calls](const Ping&) { ++calls; });
    // The view bus refuses the subscription outright, which the count of 0 below confirms.
    EXPECT_FALSE(view);
    game::ServiceEventBus serviceBus;
    SubscriptionToken service = serviceBus.Subscribe([&calls](const Ping&) { ++calls; });
    // Here the token is valid although Publish reaches no handler, so a true token does not
    // promise delivery.
    EXPECT_TRUE(service);
    game::ViewEventBus::Publish(Ping{});
    serviceBus.Publish(Ping{});
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(game::ViewEventBus::Bus().SubscriberCount(typeid(Ping)), 0u);
}

TEST_F(EventBusTest, HandlersSubscribedDuringAWalkAreReachedEvenWhenTheListGrowsUnderIt) {
    Bus.Subscribe([this](const Ping& e) {
        if (e.Value == 0) {
            for (int i = 0; i < 100; ++i) {
                // Each round reads this from the running handler's own captures, so that handler
                // must stay intact while the list it belongs to grows.
                Bus.Subscribe([this, i](const Ping&) { Calls.push_back(std::to_string(i)); });
            }
        }
    });
    Bus.Publish(Ping{});
    ASSERT_EQ(Calls.size(), 100u);
    EXPECT_EQ(Calls.front(), "0");
    EXPECT_EQ(Calls.back(), "99");
}

TEST_F(EventBusTest, ACallFromAnotherThreadTakesEffectOnTheMainThreadAtTheNextFrame) {
    std::vector<std::thread::id> deliveredOn;
    SubscriptionToken token;
    // Joined at once, so the token is written before the main thread reads it.
    std::thread([&] {
        token = game::ViewEventBus::Subscribe(
            [&deliveredOn](const Ping&) { deliveredOn.push_back(std::this_thread::get_id()); });
        game::ViewEventBus::Publish(Ping{});
    }).join();
    // The token is handed out immediately, before the subscription itself takes effect.
    EXPECT_TRUE(token);
    EXPECT_TRUE(deliveredOn.empty()) << "nothing ran on the other thread";
    Step();
    ASSERT_EQ(deliveredOn.size(), 1u) << "subscribed, then delivered, in the order asked";
    EXPECT_EQ(deliveredOn.front(), std::this_thread::get_id());
    std::thread([&] { game::ViewEventBus::Unsubscribe(token); }).join();
    // The removal is still waiting, so this event arrives and brings the count to 2; after the
    // next Step it no longer would.
    game::ViewEventBus::Publish(Ping{});
    EXPECT_EQ(deliveredOn.size(), 2u) << "the unsubscription waits for the main thread too";
    Step();
    game::ViewEventBus::Publish(Ping{});
    EXPECT_EQ(deliveredOn.size(), 2u);
}

TEST_F(SlicedDeliveryTest, HandlersUnsubscribedDuringADeliveryLiveUntilItEnds) {
    EventBus& bus = game::ServiceEventBus::Bus();
    // The value counts deliveries, while the use count shows whether any handler holding a copy
    // still exists.
    auto alive = std::make_shared<int>(0);
    std::vector<SubscriptionToken> tokens;
    for (int i = 0; i < 20; ++i) {
        tokens.push_back(bus.Subscribe([this, alive](const Ping&) {
            ++*alive;
            Tick(1);
        }));
    }
    game::ServiceEventBus().PublishCoroutine(Ping{});
    for (const auto& token : tokens) {
        bus.Unsubscribe(token);
    }
    // The count drops to 0 at once, though four handlers are still due to run from the delivery's
    // own list.
    EXPECT_EQ(bus.SubscriberCount(typeid(Ping)), 0u);
    Step();
    EXPECT_EQ(*alive, 20);
    EXPECT_EQ(alive.use_count(), 1) << "the handlers went once the delivery let go of them";
}

}  // namespace
