#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Routines/Routine.h"
#include "Engine/Routines/RoutineHandle.h"
#include "Source/Core/Events/ServiceEventBus.h"
#include "Source/Core/Events/SubscriptionToken.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Core/Observables/EventVariable.h"
#include "Source/Core/Services/IServiceEventDispatcher.h"

namespace game {

// Base of every service: one instance per class for the whole run, created, started and driven by the
// ServiceLocator. The hooks are empty here; the locator calls each on every service in start order.
class Service {
public:
    Service() = default;
    virtual ~Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // Before any Init. A service may raise the lock counter to hold Init back until it is 0 again.
    virtual void PreInit(EventVariable<int32_t>& /*lockCounter*/) {}
    virtual void Init() {}
    // Every frame: the frame's game-time delta and the game time since start, seconds.
    virtual void Update(float /*deltaTime*/, float /*totalTime*/) {}
    virtual void OnAwake() {}
    // Once, before the first frame, after every service's Init.
    virtual void OnStart() {}
    virtual void OnApplicationFocus(bool /*isFocused*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

    // Drops every subscription and shuts the dispatchers down. Services stay subscribed for the whole run,
    // so nothing calls it in the game.
    void Shutdown();

protected:
    template <class T>
    void Publish(const T& event) {
        _eventBus->Publish(event);
    }

    template <class T>
    engine::RoutineHandle PublishCoroutine(T event, std::function<void()> endAction = {}) {
        return _eventBus->PublishCoroutine(std::move(event), std::move(endAction));
    }

    template <class T>
    void PublishOnView(const T& event) {
        ViewEventBus::Publish(event);
    }

    // The event type comes from the handler's parameter, or is given: Subscribe<EventX>(handler).
    template <class F>
    SubscriptionToken Subscribe(F&& handler) {
        return Subscribe<HandlerEvent<F>>(std::forward<F>(handler));
    }
    template <class T, class F>
    SubscriptionToken Subscribe(F&& handler) {
        SubscriptionToken token = _eventBus->Subscribe<T>(std::forward<F>(handler));
        _serviceSubscriptionTokens.push_back(token);
        return token;
    }

    template <class F>
    SubscriptionToken SubscribeOnView(F&& handler) {
        return SubscribeOnView<HandlerEvent<F>>(std::forward<F>(handler));
    }
    template <class T, class F>
    SubscriptionToken SubscribeOnView(F&& handler) {
        SubscriptionToken token = ViewEventBus::Subscribe<T>(std::forward<F>(handler));
        _viewSubscriptionTokens.push_back(token);
        return token;
    }

    // On the shared routine host.
    engine::RoutineHandle StartCoroutine(engine::Routine routine);
    void StopCoroutine(const engine::RoutineHandle& handle);

    template <class T>
    T& CreateEventDispatcher() {
        auto dispatcher = std::make_unique<T>(*this, _eventBus);
        T& created = *dispatcher;
        _eventsDispatchers.push_back(std::move(dispatcher));
        return created;
    }

    // The common service bus, set by the locator before any hook runs. Every instance works on the one
    // static bus, so a service made outside the locator (a test) can publish too.
    std::shared_ptr<ServiceEventBus> _eventBus = std::make_shared<ServiceEventBus>();
    std::vector<SubscriptionToken> _serviceSubscriptionTokens;
    std::vector<SubscriptionToken> _viewSubscriptionTokens;
    std::vector<std::unique_ptr<IServiceEventDispatcher>> _eventsDispatchers;

private:
    friend class ServiceLocator;
};

}  // namespace game
