#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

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
}  // namespace detail

template <class F>
using HandlerEvent = typename detail::HandlerTraits<F>::Event;

class ISubscription {
public:
    virtual ~ISubscription() = default;
    virtual const SubscriptionToken& GetSubscriptionToken() const = 0;
    // The event and the type it was published as.
    virtual void Publish(const EventBase& event, std::type_index publishedAs) = 0;
};

template <class T>
class Subscription final : public ISubscription {
public:
    Subscription(std::function<void(const T&)> action, SubscriptionToken token)
        : _action(std::move(action)), _subscriptionToken(std::move(token)) {}

    const SubscriptionToken& GetSubscriptionToken() const override { return _subscriptionToken; }

    void Publish(const EventBase& event, std::type_index publishedAs) override {
        if (publishedAs != _subscriptionToken.EventItemType) {
            throw std::logic_error("Event Item is not the correct type.");
        }
        if (_action) {
            _action(static_cast<const T&>(event));
        }
    }

private:
    std::function<void(const T&)> _action;
    SubscriptionToken _subscriptionToken;
};

// Publish and subscribe by event type. An event goes to the handlers subscribed to exactly the type it is
// published as, in subscription order, on the caller's thread (the main thread). A failing handler is logged
// and the others still get the event. Publishing, subscribing and unsubscribing happen on the main thread.
class EventBus {
public:
    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    template <class T, class F>
    requires std::is_invocable_v<F&, const T&> SubscriptionToken Subscribe(F&& handler) {
        static_assert(std::is_base_of_v<EventBase, T>, "events derive from EventBase");
        SubscriptionToken token{engine::Guid::NewGuid(), typeid(T)};
        Add(Slot<T>(), typeid(T),
            std::make_shared<Subscription<T>>(std::function<void(const T&)>(std::forward<F>(handler)),
                                              token));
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
        Deliver(Slot<T>(), typeid(T), event);
    }

    // Time-sliced delivery to the subscribers of this moment, run by the caller as a routine: after each
    // subscriber, once 16 ms or more have passed since the last pause, it waits for the end of the frame.
    // Then it calls the end action (which may be empty).
    template <class T>
    engine::Routine PublishCoroutine(T event, std::function<void()> endAction = {}) {
        return SlicedDelivery(Snapshot(typeid(T)), typeid(T), std::make_shared<T>(std::move(event)),
                              std::move(endAction));
    }

    size_t SubscriberCount(std::type_index type) const;

    // The one lock of every bus: it guards the subscription lists.
    static std::mutex& SubscriptionsLock();

    // The slice after which the time-sliced delivery waits a frame.
    static constexpr int64_t SliceMilliseconds = 16;

private:
    struct SubscriptionEntry {
        std::shared_ptr<ISubscription> Item;
        // Set when unsubscribed during a walk; the entry goes once no walk is on the list.
        bool Removed = false;
    };
    struct SubscriptionList {
        std::vector<SubscriptionEntry> Entries;
        int Walkers = 0;
        bool HasRemoved = false;
    };

    // A small number per event type, so that publishing finds its list without hashing the type.
    template <class T>
    static size_t Slot() {
        static const size_t slot = NextSlot();
        return slot;
    }
    static size_t NextSlot();

    void Add(size_t slot, std::type_index type, std::shared_ptr<ISubscription> subscription);
    void Deliver(size_t slot, std::type_index type, const EventBase& event);
    std::vector<std::shared_ptr<ISubscription>> Snapshot(std::type_index type) const;
    static void Compact(SubscriptionList& list);
    static engine::Routine SlicedDelivery(std::vector<std::shared_ptr<ISubscription>> subscribers,
                                          std::type_index type, std::shared_ptr<const EventBase> event,
                                          std::function<void()> endAction);

    std::unordered_map<std::type_index, std::shared_ptr<SubscriptionList>> _subscriptions;
    std::vector<std::shared_ptr<SubscriptionList>> _bySlot;
};

namespace detail {
// Calls one subscriber; its failure is logged, never passed on.
void DeliverGuarded(ISubscription& subscription, const EventBase& event, std::type_index type);
}  // namespace detail

}  // namespace game
