#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Scene/Ref.h"
#include "Engine/UI/UiMethods.h"

namespace engine {

class Component;
class FieldVisitor;

// One authored listener: a method of a component, called by name, with its argument.
struct UiPersistentCall {
    Ref<Component> Target;
    std::string Method;
    UiCallArgument Argument = UiCallArgument::None;
    bool BoolArgument = false;
    int IntArgument = 0;
    float FloatArgument = 0;
    std::string StringArgument;

    void Fields(FieldVisitor& visitor);
};

namespace detail {
// Calls one authored listener; a call that finds no target or no method of that name is logged as an error
// (once per call) and skipped. `eventValue` is what the event was raised with.
void InvokePersistent(UiPersistentCall& call, bool& reported, const UiCallValue& eventValue,
                      const char* eventName);
// Runs one listener; a throw is logged with the event's name and the next listener runs.
void GuardListener(const char* eventName, const std::function<void()>& call);

template <class T>
UiCallValue ToCallValue(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<float>(value);
    } else if constexpr (std::is_convertible_v<T, std::string>) {
        return std::string(value);
    } else {
        return std::monostate{};
    }
}
}  // namespace detail

// An event of an interface control: the listeners authored in its template (method calls by name, see
// UiMethods), then the listeners added in code, each in the order given. A listener added in code is
// removed by the id AddListener returned. Invoke calls the listeners present when it starts; one that throws
// is logged and the others still run.
template <class... Args>
class UiEvent {
public:
    using ListenerId = int;

    explicit UiEvent(const char* name = "an interface event") : _name(name) {}

    ListenerId AddListener(std::function<void(Args...)> listener) {
        if (!listener) {
            return 0;
        }
        ListenerId id = ++_nextId;
        _listeners.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(_listeners, [id](const Listener& l) { return l.Id == id; });
    }
    // The listeners added in code; the authored ones stay.
    void RemoveAllListeners() { _listeners.clear(); }
    size_t ListenerCount() const { return _listeners.size(); }

    std::vector<UiPersistentCall>& PersistentCalls() { return _persistent; }
    size_t PersistentCount() const { return _persistent.size(); }
    void AddPersistentCall(UiPersistentCall call) {
        _persistent.push_back(std::move(call));
        _reported.push_back(false);
    }

    void Invoke(Args... args) {
        UiCallValue eventValue = EventValue(args...);
        _reported.resize(_persistent.size(), false);
        for (size_t i = 0; i < _persistent.size(); ++i) {
            bool reported = _reported[i];
            detail::InvokePersistent(_persistent[i], reported, eventValue, _name);
            _reported[i] = reported;
        }
        auto taken = _listeners;
        for (auto& l : taken) {
            detail::GuardListener(_name, [&] { l.Call(args...); });
        }
    }

    void Fields(FieldVisitor& visitor);

private:
    struct Listener {
        ListenerId Id;
        std::function<void(Args...)> Call;
    };

    static UiCallValue EventValue(const Args&... args) {
        if constexpr (sizeof...(Args) == 1) {
            return detail::ToCallValue(args...);
        } else {
            return std::monostate{};
        }
    }

    const char* _name;
    std::vector<UiPersistentCall> _persistent;
    std::vector<bool> _reported;
    std::vector<Listener> _listeners;
    ListenerId _nextId = 0;
};

}  // namespace engine

#include "Engine/Scene/FieldVisitor.h"

namespace engine {

template <class... Args>
void UiEvent<Args...>::Fields(FieldVisitor& visitor) {
    visitor.Field("Calls", _persistent);
    _reported.assign(_persistent.size(), false);
}

}  // namespace engine
