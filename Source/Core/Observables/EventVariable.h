#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Source/Core/Action.h"
#include "Source/Core/Observables/IDisposable.h"
#include "Source/Core/Observables/ObservableDisposable.h"

namespace game {

// Whether a write of b over a is no change. The type's own equality, except that two NaN values are
// equal. Lists and records are held by shared_ptr, so they compare by identity: a list changed in place
// and set again is no change (announce it with ForceEvent).
template <class T>
struct EventVariableEquality {
    static bool Equal(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            return a == b || (std::isnan(a) && std::isnan(b));
        } else {
            return a == b;
        }
    }
};

namespace detail {

// The listeners of an observable value, in the order they were added. A notification calls the listeners
// registered when it began: one added during it counts from the next notification, and so does one removed
// during it (it is still called this time). A notification takes no lock and copies nothing: entries removed
// while a notification runs are only marked, and each listener lives on the heap, so the list may grow
// under a running listener.
template <class T>
class ListenerList {
public:
    using Listener = Action<const T&>;

    // An empty action adds nothing.
    void Add(Listener listener) {
        if (listener) {
            _entries.push_back(std::make_unique<Entry>(Entry{std::move(listener), Registered}));
        }
    }

    // Removes the most recent registration equal to the listener; nothing when there is none.
    void Remove(const Listener& listener) {
        for (size_t i = _entries.size(); i-- > 0;) {
            Entry& entry = *_entries[i];
            if (entry.RemovedAt == Registered && entry.Action == listener) {
                MarkRemoved(i);
                return;
            }
        }
    }

    void Clear() {
        for (size_t i = _entries.size(); i-- > 0;) {
            if (_entries[i]->RemovedAt == Registered) {
                MarkRemoved(i);
            }
        }
    }

    size_t Count() const {
        return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [](const auto& entry) {
            return entry->RemovedAt == Registered;
        }));
    }

    // A listener's exception reaches the caller; the listeners after it are not called.
    void Invoke(const T& value) {
        const uint64_t version = _version;
        const size_t count = _entries.size();
        ++_walkers;
        struct WalkEnd {
            ListenerList& List;
            ~WalkEnd() {
                if (--List._walkers == 0 && List._marked > 0) {
                    List.Purge();
                }
            }
        } walkEnd{*this};
        for (size_t i = 0; i < count; ++i) {
            Entry& entry = *_entries[i];
            if (entry.RemovedAt > version) {
                entry.Action(value);
            }
        }
    }

private:
    static constexpr uint64_t Registered = UINT64_MAX;
    struct Entry {
        Listener Action;
        // The version at which it was removed; Registered while it is not.
        uint64_t RemovedAt;
    };

    void MarkRemoved(size_t index) {
        if (_walkers == 0) {
            _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(index));
            return;
        }
        _entries[index]->RemovedAt = ++_version;
        ++_marked;
    }

    void Purge() {
        std::erase_if(_entries, [](const auto& entry) { return entry->RemovedAt != Registered; });
        _marked = 0;
    }

    std::vector<std::unique_ptr<Entry>> _entries;
    uint64_t _version = 0;
    int _walkers = 0;
    size_t _marked = 0;
};

}  // namespace detail

// An observable value: it remembers the value before the last change and calls its listeners, in the
// order they were added, when the value changes. Like the buses, it is the main thread's.
template <class T>
class EventVariable final : public IDisposable {
public:
    using Listener = Action<const T&>;

    // The handler, when given, is the first listener; it is not called now.
    explicit EventVariable(T defaultValue = T{}, Listener onValueChanged = {})
        : _value(defaultValue),
          _previousValue(std::move(defaultValue)),
          _listeners(std::make_shared<detail::ListenerList<T>>()) {
        _listeners->Add(std::move(onValueChanged));
    }
    EventVariable(const EventVariable&) = delete;
    EventVariable& operator=(const EventVariable&) = delete;

    const T& Value() const { return _value; }
    const T& PreviousValue() const { return _previousValue; }
    operator const T&() const { return _value; }

    // An equal value changes nothing and notifies nobody. Otherwise the listeners of this moment are called
    // with the new value; one that writes the value again starts a nested change.
    void SetValue(T value) {
        if (EventVariableEquality<T>::Equal(_value, value)) {
            return;
        }
        _previousValue = std::exchange(_value, std::move(value));
        // A copy: each listener hears the value of its own notification, also after a nested change.
        const T current = _value;
        _listeners->Invoke(current);
    }

    // Appends the listener; with execute, then calls this one listener at once with the current value (so a
    // listener that writes the value on that first call hears the nested change too).
    void AddListener(Listener action, bool execute = false) {
        if (!execute || !action) {
            _listeners->Add(std::move(action));
            return;
        }
        Listener first = action;
        _listeners->Add(std::move(action));
        const T current = _value;
        first(current);
    }

    // As above; disposing the disposable added to subs removes the listener again.
    void AddListener(DisposableList* subs, Listener action, bool execute = false) {
        Listener kept = action;
        AddListener(std::move(action), execute);
        if (!subs) {
            return;
        }
        auto disposable = std::make_shared<ObservableDisposable>();
        std::weak_ptr<detail::ListenerList<T>> listeners = _listeners;
        disposable->OnDispose.Add([listeners, kept] {
            if (auto alive = listeners.lock()) {
                alive->Remove(kept);
            }
        });
        subs->push_back(std::move(disposable));
    }

    // Removes the most recent registration of that listener; nothing when it is not registered.
    void RemoveListener(const Listener& action) { _listeners->Remove(action); }

    // Calls every listener with the current value; nothing changes.
    void ForceEvent() {
        const T current = _value;
        _listeners->Invoke(current);
    }

    // Removes every listener; the value stays readable and writable.
    void Dispose() override { _listeners->Clear(); }

    size_t ListenerCount() const { return _listeners->Count(); }

private:
    T _value;
    T _previousValue;
    // Shared with the disposables of AddListener, which may outlive the variable.
    std::shared_ptr<detail::ListenerList<T>> _listeners;
};

}  // namespace game
