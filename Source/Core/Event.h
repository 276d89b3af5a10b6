#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Source/Core/Action.h"

namespace game {

// A list of listeners called in the order they were added. Adding or removing replaces the list as a whole,
// so a call in progress goes to the listeners it started with; changes count from the next call. A failing
// listener's exception reaches the caller of Invoke, and the listeners after it are not called.
template <class... Args>
class Event {
public:
    using Listener = Action<Args...>;

    // An empty action adds nothing. The same action added twice is called twice.
    void Add(Listener listener) {
        if (!listener) {
            return;
        }
        auto next = std::make_shared<std::vector<Listener>>();
        if (_listeners) {
            next->reserve(_listeners->size() + 1);
            *next = *_listeners;
        }
        next->push_back(std::move(listener));
        _listeners = std::move(next);
    }

    // Removes the most recent registration equal to the listener; nothing when there is none.
    void Remove(const Listener& listener) {
        if (!_listeners) {
            return;
        }
        for (size_t i = _listeners->size(); i-- > 0;) {
            if ((*_listeners)[i] == listener) {
                auto next = std::make_shared<std::vector<Listener>>(*_listeners);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                _listeners = next->empty() ? nullptr : std::move(next);
                return;
            }
        }
    }

    void Clear() { _listeners.reset(); }
    bool HasListeners() const { return _listeners != nullptr; }
    size_t Count() const { return _listeners ? _listeners->size() : 0; }

    template <class... CallArgs>
    void Invoke(CallArgs&&... args) const {
        std::shared_ptr<const std::vector<Listener>> taken = _listeners;
        if (!taken) {
            return;
        }
        for (const Listener& listener : *taken) {
            listener(args...);
        }
    }

private:
    std::shared_ptr<const std::vector<Listener>> _listeners;
};

}  // namespace game
