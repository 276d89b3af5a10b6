#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace game {

// A callable with an identity: its target object and its handler. A listener added with one Action is
// removed with another Action made the same way (same target, same method or same lambda expression).
//
//   Action<int>::Bind<&Hud::OnWaveChanged>(this)   target and member function
//   Action<int>(this, [this](int wave) { ... })    target and a lambda expression
//   Action<int>(&OnWaveChanged)                    a free function
//   Action<int>([&](int wave) { ... })             no identity of its own: equal only to its copies
template <class... Args>
class Action {
public:
    Action() = default;

    Action(void (*function)(Args...))
        : _call(function),
          _target(nullptr),
          _kind(&typeid(function)),
          _key(reinterpret_cast<uintptr_t>(function)) {
        if (!function) {
            _call = nullptr;
        }
    }

    // A lambda without captures is identified by its function, like a free function.
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Action> && std::is_invocable_v<F&, Args...>)
        Action(F&& callable) {
        if constexpr (std::is_convertible_v<F, void (*)(Args...)>) {
            *this = Action(static_cast<void (*)(Args...)>(callable));
        } else {
            _call = std::forward<F>(callable);
            _kind = &typeid(std::decay_t<F>);
            _key = NextKey();
        }
    }

    template <class F>
    requires std::is_invocable_v<F&, Args...> Action(const void* target, F&& callable)
        : _call(std::forward<F>(callable)), _target(target), _kind(&typeid(std::decay_t<F>)) {}

    template <auto Method, class C>
    static Action Bind(C* target) {
        Action action;
        action._call = [target](Args... args) { (target->*Method)(std::forward<Args>(args)...); };
        action._target = target;
        action._kind = &typeid(MethodTag<Method>);
        return action;
    }

    explicit operator bool() const { return static_cast<bool>(_call); }

    template <class... CallArgs>
    void operator()(CallArgs&&... args) const {
        _call(std::forward<CallArgs>(args)...);
    }

    bool operator==(const Action& other) const {
        if (!_call || !other._call) {
            return !_call && !other._call;
        }
        return _target == other._target && *_kind == *other._kind && _key == other._key;
    }

    const void* Target() const { return _target; }

private:
    template <auto Method>
    struct MethodTag {};

    static uintptr_t NextKey() {
        static std::atomic<uintptr_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }

    std::function<void(Args...)> _call;
    const void* _target = nullptr;
    const std::type_info* _kind = nullptr;
    uintptr_t _key = 0;
};

}  // namespace game
