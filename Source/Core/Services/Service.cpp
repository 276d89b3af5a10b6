/*
 * Ends a service's subscriptions and passes its routines to the shared CoroutineHelper.
 */
#include "Source/Core/Services/Service.h"

#include "Source/Core/Singletons/CoroutineHelper.h"

namespace game {

// Clearing the tokens means a second call unsubscribes nothing more, but the dispatchers stay in
// the list and are shut down again.
void Service::Shutdown() {
    if (_eventBus) {
        _eventBus->Unsubscribe(_serviceSubscriptionTokens);
    }
    _serviceSubscriptionTokens.clear();
    ViewEventBus::Unsubscribe(_viewSubscriptionTokens);
    _viewSubscriptionTokens.clear();
    for (auto& dispatcher : _eventsDispatchers) {
        dispatcher->Shutdown();
    }
}

engine::RoutineHandle Service::StartCoroutine(engine::Routine routine) {
    return CoroutineHelper::Coroutine(std::move(routine), CoroutinePlace::Undefined);
}

void Service::StopCoroutine(const engine::RoutineHandle& handle) {
    CoroutineHelper::Stop(handle);
}

}  // namespace game
