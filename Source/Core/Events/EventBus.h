#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Application/Application.h"
#include "Engine/Core/Guid.h"
#include "Engine/Core/Log.h"
#include "Engine/Routines/Routine.h"
#include "Source/Core/Events/EventBase.h"
#include "Source/Core/Events/SubscriptionToken.h"

namespace game {

namespace detail {
// The event type a handler takes: the decayed type of its one parameter.
template <class F>
struct HandlerTraits : HandlerTraits<decltype(&std::decay_t<F>::operator())> {};
template <class C, class R, class A>
struct HandlerTraits<R (C::*)(A) const> {
    using Event = std::decay_t<A>;
};
template <class C, class R, class A>
struct HandlerTraits<R (C::*)(A)> {
    using Event = std::decay_t<A>;
};
template <class R, class A>
struct HandlerTraits<R (*)(A)> {
    using Event = std::decay_t<A>;
};
template <class R, class A>
struct HandlerTraits<R (&)(A)> {
    using Event = std::decay_t<A>;
};
template <class R, class A>
struct HandlerTraits<R(A)> {
    using Event = std::decay_t<A>;
};

// Whether the bus may be used here directly: on the main thread, or while no application runs.
inline bool OnBusThread() {
    return engine::Application::IsMainThread();
}
// Hands a bus call made on another thread to the main thread.
void PostToMainThread(std::function<void()> work);
// Logs the exception being handled. Called from a catch block only.
void LogHandlerFailure();
}  // namespace detail

template <class F>
using HandlerEvent = typename detail::HandlerTraits<F>::Event;

// One subscriber of an event type: its token and its handler. The handler lives on the heap and never
// moves, so a list may grow while a handler runs (a handler may subscribe another) and a time-sliced
// delivery can hold on to it.
class Subscription {
public:
    using Call = void (*)(void* handler, const EventBase& event);
    using Destroy = void (*)(void* handler);

    template <class T, class F>
    static Subscription Of(F&& handler, const engine::Guid& token) {
        using Handler = std::decay_t<F>;
        if constexpr (requires { static_cast<bool>(handler); }) {
            // An empty handler is stored too, and does nothing.
            if (!static_cast<bool>(handler)) {
                return Subscription(nullptr, &CallNothing, &DestroyNothing, token);
            }
        }
        return Subscription(
            new Handler(std::forward<F>(handler)),
            [](void* h, const EventBase& event) {
                (*static_cast<Handler*>(h))(static_cast<const T&>(event));
            },
            [](void* h) { delete static_cast<Handler*>(h); }, token);
    }

    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    const engine::Guid& Token() const { return _token; }
    void* Handler() const { return _handler; }
    Call Invoker() const { return _call; }

    // Set when unsubscribed while a delivery walks or holds the list; the entry goes once none does.
    bool Removed = false;

private:
    Subscription(void* handler, Call call, Destroy destroy, const engine::Guid& token)
        : _handler(handler), _call(call), _destroy(destroy), _token(token) {}
    static void CallNothing(void*, const EventBase&) {}
    static void DestroyNothing(void*) {}

    void* _handler;
    Call _call;
    Destroy _destroy;
    engine::Guid _token;
};

// Publish and subscribe by event type. An event goes to the handlers subscribed to exactly the type it is
// published as, in subscription order, on the caller's thread. A failing handler is logged and the others
// still get the event.
//
// Threads: the bus is the main thread's. Publishing there walks the live list with no lock and no copy;
// subscribing and unsubscribing take the one shared lock for their list update. A call made on another
// thread while an application runs is handed to the main thread and takes effect there, in order, at the
// start of the next frame.
class EventBus {
public:
    EventBus();
    ~EventBus();
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    template <class T, class F>
    requires std::is_invocable_v<F&, const T&> SubscriptionToken Subscribe(F&& handler) {
        static_assert(std::is_base_of_v<EventBase, T>, "events derive from EventBase");
        SubscriptionToken token{engine::Guid::NewGuid(), typeid(T)};
        Add(Slot<T>(), typeid(T), Subscription::Of<T>(std::forward<F>(handler), token.Token));
        return token;
    }

    // The event type comes from the handler's parameter.
    template <class F>
    SubscriptionToken Subscribe(F&& handler) {
        return Subscribe<HandlerEvent<F>>(std::forward<F>(handler));
    }

    // Removes the subscription of that token; a token that matches nothing (already removed, empty, of
    // another bus) does nothing.
    void Unsubscribe(const SubscriptionToken& token);

    // Synchronous delivery. Every subscriber present when the walk reaches it gets the event once, also one
    // subscribed during the walk; one removed before its turn gets nothing.
    template <class T>
    void Publish(const T& event) {
        if (!detail::OnBusThread()) {
            if constexpr (std::is_copy_constructible_v<T>) {
                std::weak_ptr<EventBus*> bus = _self;
                detail::PostToMainThread([bus, event] {
                    if (auto alive = bus.lock()) {
                        (*alive)->Publish(event);
                    }
                });
            } else {
                engine::Log::Error(
                    "An event that can't be copied was published off the main thread; dropped");
            }
            return;
        }
        const size_t slot = Slot<T>();
        if (slot < _bySlot.size() && _bySlot[slot]) {
            Deliver(*_bySlot[slot], event);
        }
    }

    // Time-sliced delivery to the subscribers of this moment, run by the caller as a routine: after each
    // subscriber, once 16 ms or more have passed since the last pause, it waits for the end of the frame.
    // Then it calls the end action (which may be empty).
    template <class T>
    engine::Routine PublishCoroutine(T event, std::function<void()> endAction = {}) {
        return SlicedDelivery(ListOf(typeid(T)), std::make_shared<T>(std::move(event)), std::move(endAction));
    }

    size_t SubscriberCount(std::type_index type) const;

    // The one lock of every bus: it guards the subscription lists' updates.
    static std::mutex& SubscriptionsLock();

    // The slice after which the time-sliced delivery waits a frame.
    static constexpr int64_t SliceMilliseconds = 16;

private:
    struct SubscriptionList {
        std::vector<Subscription> Entries;
        // Walks under way on the list, and time-sliced deliveries holding on to its handlers: while either
        // is above 0, entries are only marked as removed.
        int Walkers = 0;
        int Holders = 0;
        bool HasRemoved = false;
    };
    // What a time-sliced delivery calls: the handlers of the moment it began.
    struct Held {
        Subscription::Call Call;
        void* Handler;
    };

    // A small number per event type, so that publishing finds its list without hashing the type.
    template <class T>
    static size_t Slot() {
        static const size_t slot = NextSlot();
        return slot;
    }
    static size_t NextSlot();

    void Add(size_t slot, std::type_index type, Subscription subscription);
    void AddNow(size_t slot, std::type_index type, Subscription subscription);
    void UnsubscribeNow(const SubscriptionToken& token);
    // Inline, so that a publish costs little more than its handlers.
    static void Deliver(SubscriptionList& list, const EventBase& event);
    static void FinishWalk(SubscriptionList& list);
    std::shared_ptr<SubscriptionList> ListOf(std::type_index type) const;
    static void Compact(SubscriptionList& list);
    static engine::Routine SlicedDelivery(std::shared_ptr<SubscriptionList> list,
                                          std::shared_ptr<const EventBase> event,
                                          std::function<void()> endAction);

    std::unordered_map<std::type_index, std::shared_ptr<SubscriptionList>> _subscriptions;
    std::vector<SubscriptionList*> _bySlot;
    // Lets work handed to the main thread find out whether the bus still exists.
    std::shared_ptr<EventBus*> _self;
};

namespace detail {
// Calls one subscriber; its failure is logged, never passed on.
inline void DeliverGuarded(Subscription::Call call, void* handler, const EventBase& event) {
    try {
        call(handler, event);
    } catch (...) {
        LogHandlerFailure();
    }
}
}  // namespace detail

inline void EventBus::Deliver(SubscriptionList& list, const EventBase& event) {
    // The walk runs on the live list (every subscriber works on the main thread, so nothing changes it
    // from elsewhere). While it runs, unsubscribing only marks entries, so positions stay put: every
    // subscriber present when the walk reaches it gets the event once, one removed before its turn gets
    // nothing, and one added during the walk is reached too. The list may grow, and move its entries,
    // while a handler runs: the entry is read afresh each time, and what is called is taken out first.
    ++list.Walkers;
    for (size_t index = 0; list.Entries.data() + index < list.Entries.data() + list.Entries.size(); ++index) {
        const Subscription& entry = list.Entries[index];
        if (!entry.Removed) {
            detail::DeliverGuarded(entry.Invoker(), entry.Handler(), event);
        }
    }
    if (--list.Walkers == 0 && list.HasRemoved) {
        FinishWalk(list);
    }
}

}  // namespace game
