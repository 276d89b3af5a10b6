#pragma once

#include <cmath>
#include <memory>
#include <type_traits>
#include <utility>

#include "Source/Core/Action.h"
#include "Source/Core/Event.h"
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

// An observable value: it remembers the value before the last change and calls its listeners, in the
// order they were added, when the value changes.
template <class T>
class EventVariable final : public IDisposable {
public:
    using Listener = Action<const T&>;

    // The handler, when given, is the first listener; it is not called now.
    explicit EventVariable(T defaultValue = T{}, Listener onValueChanged = {})
        : _value(defaultValue),
          _previousValue(std::move(defaultValue)),
          _listeners(std::make_shared<Event<const T&>>()) {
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
        // Invoke takes the listeners of this moment; each hears the value of its own notification.
        T current = _value;
        _listeners->Invoke(current);
    }

    // With execute, calls this one listener at once with the current value.
    void AddListener(Listener action, bool execute = false) {
        if (execute && action) {
            T current = _value;
            action(current);
        }
        _listeners->Add(std::move(action));
    }

    // As above; disposing the disposable added to subs removes the listener again.
    void AddListener(DisposableList* subs, Listener action, bool execute = false) {
        Listener kept = action;
        AddListener(std::move(action), execute);
        if (!subs) {
            return;
        }
        auto disposable = std::make_shared<ObservableDisposable>();
        std::weak_ptr<Event<const T&>> listeners = _listeners;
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
        T current = _value;
        _listeners->Invoke(current);
    }

    // Removes every listener; the value stays readable and writable.
    void Dispose() override { _listeners->Clear(); }

    size_t ListenerCount() const { return _listeners->Count(); }

private:
    T _value;
    T _previousValue;
    // Shared with the disposables of AddListener, which may outlive the variable.
    std::shared_ptr<Event<const T&>> _listeners;
};

}  // namespace game
