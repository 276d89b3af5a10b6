/*
 * Keeps one subscription list per event type, filed by type in _subscriptions and by slot number
 * in _bySlot, where Publish looks it up. Subscribing and unsubscribing off the bus thread are
 * posted to the main thread, and both update the lists under one shared lock. While a walk or a
 * sliced delivery is on a list, removal only marks entries, and whichever finishes last compacts
 * the list. SlicedDelivery works from a copy of the handler pointers and may spread its calls over
 * several frames.
 */
#include "Source/Core/Events/EventBus.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include "Engine/Core/Log.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Core/Stopwatch.h"

namespace game {

namespace detail {

void PostToMainThread(std::function<void()> work) {
    engine::MainThread::Post(std::move(work));
}

void LogHandlerFailure() {
    try {
        // Rethrows the exception the caller is catching, so that its type can be told apart here;
        // with none being handled, this would end in std::terminate.
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    } catch (...) {
        engine::Log::Error("Unknown exception in an event handler");
    }
}

}  // namespace detail

// The source is left with a null handler and DestroyNothing, so one object alone deletes the
// handler however often a growing list moves its entries.
Subscription::Subscription(Subscription&& other) noexcept
    : Removed(other.Removed),
      _handler(std::exchange(other._handler, nullptr)),
      _call(other._call),
      _destroy(std::exchange(other._destroy, &DestroyNothing)),
      _token(other._token) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Erasing from the middle of a list assigns later entries over earlier ones, so the
        // overwritten entry has to free its handler before the pointer is replaced.
        _destroy(_handler);
        Removed = other.Removed;
        _handler = std::exchange(other._handler, nullptr);
        _call = other._call;
        _destroy = std::exchange(other._destroy, &DestroyNothing);
        _token = other._token;
    }
    return *this;
}

Subscription::~Subscription() {
    _destroy(_handler);
}

// The bus keeps the lasting strong reference; posted work holds a weak one, whose lock() gives
// null once the bus is destroyed.
EventBus::EventBus() : _self(std::make_shared<EventBus*>(this)) {}

EventBus::~EventBus() = default;

std::mutex& EventBus::SubscriptionsLock() {
    static std::mutex lock;
    return lock;
}

size_t EventBus::NextSlot() {
    static std::atomic<size_t> next{0};
    return next.fetch_add(1);
}

void EventBus::Add(size_t slot, std::type_index type, Subscription subscription) {
    if (detail::OnBusThread()) {
        AddNow(slot, type, std::move(subscription));
        return;
    }
    // The token is the caller's at once; the subscription joins its list on the main thread.
    auto moved = std::make_shared<Subscription>(std::move(subscription));
    std::weak_ptr<EventBus*> bus = _self;
    // std::function needs a copyable callable and Subscription can only be moved, hence the shared
    // pointer. If the bus is gone, the handler is freed along with this work.
    detail::PostToMainThread([bus, slot, type, moved] {
        if (auto alive = bus.lock()) {
            (*alive)->AddNow(slot, type, std::move(*moved));
        }
    });
}

void EventBus::AddNow(size_t slot, std::type_index type, Subscription subscription) {
    std::lock_guard lock(SubscriptionsLock());
    auto& list = _subscriptions[type];
    if (!list) {
        list = std::make_shared<SubscriptionList>();
        // Slots are numbered across all buses, so gaps occur: a first subscription with slot 5
        // grows an empty _bySlot to 6 entries and leaves 0 to 4 null, which Publish skips.
        if (_bySlot.size() <= slot) {
            _bySlot.resize(slot + 1, nullptr);
        }
        // The raw pointer stays valid because a list is never taken out of _subscriptions, even
        // when its last entry goes.
        _bySlot[slot] = list.get();
    }
    list->Entries.push_back(std::move(subscription));
}

void EventBus::Unsubscribe(const SubscriptionToken& token) {
    if (!token) {
        return;
    }
    if (!detail::OnBusThread()) {
        std::weak_ptr<EventBus*> bus = _self;
        detail::PostToMainThread([bus, token] {
            if (auto alive = bus.lock()) {
                (*alive)->UnsubscribeNow(token);
            }
        });
        return;
    }
    UnsubscribeNow(token);
}

void EventBus::UnsubscribeNow(const SubscriptionToken& token) {
    std::lock_guard lock(SubscriptionsLock());
    auto it = _subscriptions.find(token.EventItemType);
    if (it == _subscriptions.end()) {
        return;
    }
    SubscriptionList& list = *it->second;
    // Entries already marked are passed over, so unsubscribing the same token twice during a
    // delivery changes nothing the second time.
    auto found = std::find_if(list.Entries.begin(), list.Entries.end(), [&](const Subscription& entry) {
        return !entry.Removed && entry.Token() == token.Token;
    });
    if (found == list.Entries.end()) {
        return;
    }
    if (list.Walkers > 0 || list.Holders > 0) {
        // A delivery is on this list: positions and handlers must stay put under it.
        found->Removed = true;
        list.HasRemoved = true;
    } else {
        list.Entries.erase(found);
    }
}

// Destroys the marked handlers, so it must run with the lock held and with both Walkers and
// Holders at 0.
void EventBus::Compact(SubscriptionList& list) {
    std::erase_if(list.Entries, [](const Subscription& entry) { return entry.Removed; });
    list.HasRemoved = false;
}

size_t EventBus::SubscriberCount(std::type_index type) const {
    std::lock_guard lock(SubscriptionsLock());
    auto it = _subscriptions.find(type);
    if (it == _subscriptions.end()) {
        return 0;
    }
    return static_cast<size_t>(std::count_if(it->second->Entries.begin(), it->second->Entries.end(),
                                             [](const Subscription& entry) { return !entry.Removed; }));
}

// Deliver calls this with Walkers back at 0. If a sliced delivery still holds the list, compaction
// is left to its Release.
void EventBus::FinishWalk(SubscriptionList& list) {
    if (list.Holders == 0) {
        std::lock_guard lock(SubscriptionsLock());
        Compact(list);
    }
}

std::shared_ptr<EventBus::SubscriptionList> EventBus::ListOf(std::type_index type) const {
    std::lock_guard lock(SubscriptionsLock());
    auto it = _subscriptions.find(type);
    return it == _subscriptions.end() ? nullptr : it->second;
}

// The parameters are taken by value so that the coroutine frame keeps the list and the event alive
// across waits, even if the bus is destroyed meanwhile.
engine::Routine EventBus::SlicedDelivery(std::shared_ptr<SubscriptionList> list,
                                         std::shared_ptr<const EventBase> event,
                                         std::function<void()> endAction) {
    // The subscribers of this moment, called even if they unsubscribe meanwhile: the list keeps their
    // handlers while this delivery holds it.
    std::vector<Held> subscribers;
    if (list) {
        std::lock_guard lock(SubscriptionsLock());
        for (const Subscription& entry : list->Entries) {
            if (!entry.Removed) {
                subscribers.push_back({entry.Invoker(), entry.Handler()});
            }
        }
        ++list->Holders;
    }
    // Being a destructor, this also runs when the routine is destroyed while waiting. List is null
    // when nobody has ever subscribed to the type.
    struct Release {
        SubscriptionList* List;
        ~Release() {
            if (List && --List->Holders == 0 && List->Walkers == 0 && List->HasRemoved) {
                std::lock_guard lock(SubscriptionsLock());
                Compact(*List);
            }
        }
    } release{list.get()};

    auto watch = engine::Stopwatch::StartNew();
    for (const Held& subscriber : subscribers) {
        detail::DeliverGuarded(subscriber.Call, subscriber.Handler, *event);
        // Time is checked only between handlers: with 6 ms each, the watch reads 6, 12, then 18,
        // so the first pause follows the third. A single long handler is not interrupted.
        if (watch.ElapsedMilliseconds() >= SliceMilliseconds) {
            watch.Restart();
            co_await engine::WaitForEndOfFrame{};
        }
    }
    // Reached without any pause when there are no subscribers.
    if (endAction) {
        endAction();
    }
}

}  // namespace game
