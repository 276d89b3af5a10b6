#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "Engine/Routines/RoutineHandle.h"
#include "Source/Core/Events/EventBus.h"

namespace game {

// The bus on which services talk to each other. Instances carry no state: all of them work on one static
// bus. Events are delivered only while an application runs.
class ServiceEventBus {
public:
    template <class T>
    void Publish(const T& event) {
        if (IsRunning()) {
            Bus().Publish(event);
        }
    }

    // Time-sliced delivery as a routine on the routine host; its first slice runs inside the call. Nothing
    // (an empty handle) while no application runs.
    template <class T>
    engine::RoutineHandle PublishCoroutine(T event, std::function<void()> endAction = {}) {
        if (!IsRunning()) {
            return {};
        }
        return StartOnHost(Bus().PublishCoroutine(std::move(event), std::move(endAction)));
    }

    template <class F>
    SubscriptionToken Subscribe(F&& handler) {
        return Bus().Subscribe(std::forward<F>(handler));
    }
    template <class T, class F>
    SubscriptionToken Subscribe(F&& handler) {
        return Bus().Subscribe<T>(std::forward<F>(handler));
    }

    void Unsubscribe(const SubscriptionToken& token) { Bus().Unsubscribe(token); }
    void Unsubscribe(const std::vector<SubscriptionToken>& tokens) {
        for (const auto& token : tokens) {
            Bus().Unsubscribe(token);
        }
    }

    static EventBus& Bus();
    static void Reset();

private:
    static bool IsRunning();
    static engine::RoutineHandle StartOnHost(engine::Routine routine);
};

}  // namespace game
