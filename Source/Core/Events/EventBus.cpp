#include "Source/Core/Events/EventBus.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include "Engine/Core/Log.h"
#include "Engine/Core/Stopwatch.h"

namespace game {

std::mutex& EventBus::SubscriptionsLock() {
    static std::mutex lock;
    return lock;
}

size_t EventBus::NextSlot() {
    static std::atomic<size_t> next{0};
    return next.fetch_add(1);
}

void EventBus::Add(size_t slot, std::type_index type, std::shared_ptr<ISubscription> subscription) {
    std::lock_guard lock(SubscriptionsLock());
    auto& list = _subscriptions[type];
    if (!list) {
        list = std::make_shared<SubscriptionList>();
        if (_bySlot.size() <= slot) {
            _bySlot.resize(slot + 1);
        }
        _bySlot[slot] = list;
    }
    list->Entries.push_back({std::move(subscription), false});
}

void EventBus::Unsubscribe(const SubscriptionToken& token) {
    if (!token) {
        return;
    }
    std::lock_guard lock(SubscriptionsLock());
    auto it = _subscriptions.find(token.EventItemType);
    if (it == _subscriptions.end()) {
        return;
    }
    SubscriptionList& list = *it->second;
    auto found = std::find_if(list.Entries.begin(), list.Entries.end(), [&](const SubscriptionEntry& entry) {
        return !entry.Removed && entry.Item->GetSubscriptionToken().Token == token.Token;
    });
    if (found == list.Entries.end()) {
        return;
    }
    if (list.Walkers > 0) {
        // A walk is on this list: positions must not move under it.
        found->Removed = true;
        list.HasRemoved = true;
    } else {
        list.Entries.erase(found);
    }
}

void EventBus::Compact(SubscriptionList& list) {
    std::erase_if(list.Entries, [](const SubscriptionEntry& entry) { return entry.Removed; });
    list.HasRemoved = false;
}

size_t EventBus::SubscriberCount(std::type_index type) const {
    std::lock_guard lock(SubscriptionsLock());
    auto it = _subscriptions.find(type);
    if (it == _subscriptions.end()) {
        return 0;
    }
    return static_cast<size_t>(std::count_if(it->second->Entries.begin(), it->second->Entries.end(),
                                             [](const SubscriptionEntry& entry) { return !entry.Removed; }));
}

namespace detail {
void DeliverGuarded(ISubscription& subscription, const EventBase& event, std::type_index type) {
    try {
        subscription.Publish(event, type);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    } catch (...) {
        engine::Log::Error("Unknown exception in an event handler");
    }
}
}  // namespace detail

void EventBus::Deliver(size_t slot, std::type_index type, const EventBase& event) {
    std::shared_ptr<SubscriptionList> list;
    {
        std::lock_guard lock(SubscriptionsLock());
        if (slot >= _bySlot.size() || !_bySlot[slot]) {
            return;
        }
        list = _bySlot[slot];
        ++list->Walkers;
    }
    // The walk runs outside the lock on the live list (every subscriber works on the main thread). While it
    // runs, unsubscribing only marks entries, so positions stay put: every subscriber present when the walk
    // reaches it gets the event once, one removed before its turn gets nothing, and one added during the walk
    // is reached too.
    for (size_t index = 0; index < list->Entries.size(); ++index) {
        if (list->Entries[index].Removed) {
            continue;
        }
        ISubscription& next = *list->Entries[index].Item;
        detail::DeliverGuarded(next, event, type);
    }
    std::lock_guard lock(SubscriptionsLock());
    if (--list->Walkers == 0 && list->HasRemoved) {
        Compact(*list);
    }
}

std::vector<std::shared_ptr<ISubscription>> EventBus::Snapshot(std::type_index type) const {
    std::vector<std::shared_ptr<ISubscription>> out;
    std::lock_guard lock(SubscriptionsLock());
    auto it = _subscriptions.find(type);
    if (it != _subscriptions.end()) {
        out.reserve(it->second->Entries.size());
        for (const auto& entry : it->second->Entries) {
            if (!entry.Removed) {
                out.push_back(entry.Item);
            }
        }
    }
    return out;
}

engine::Routine EventBus::SlicedDelivery(std::vector<std::shared_ptr<ISubscription>> subscribers,
                                         std::type_index type, std::shared_ptr<const EventBase> event,
                                         std::function<void()> endAction) {
    auto watch = engine::Stopwatch::StartNew();
    for (const auto& subscriber : subscribers) {
        detail::DeliverGuarded(*subscriber, *event, type);
        if (watch.ElapsedMilliseconds() >= SliceMilliseconds) {
            watch.Restart();
            co_await engine::WaitForEndOfFrame{};
        }
    }
    if (endAction) {
        endAction();
    }
}

}  // namespace game
