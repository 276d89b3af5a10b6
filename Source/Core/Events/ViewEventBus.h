#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "Engine/Routines/RoutineHandle.h"
#include "Source/Core/Events/EventBus.h"

namespace game {

// The bus on which views, popups, stages, level managers and services exchange view-side events. All of it
// does nothing while no application runs (Subscribe then returns an empty token).
class ViewEventBus {
public:
    template <class T>
    static void Publish(const T& event) {
        if (IsRunning()) {
            Bus().Publish(event);
        }
    }

    template <class F>
    static SubscriptionToken Subscribe(F&& handler) {
        return IsRunning() ? Bus().Subscribe(std::forward<F>(handler)) : SubscriptionToken{};
    }
    template <class T, class F>
    static SubscriptionToken Subscribe(F&& handler) {
        return IsRunning() ? Bus().Subscribe<T>(std::forward<F>(handler)) : SubscriptionToken{};
    }

    static void Unsubscribe(const SubscriptionToken& token) {
        if (IsRunning()) {
            Bus().Unsubscribe(token);
        }
    }
    static void Unsubscribe(const std::vector<SubscriptionToken>& tokens) {
        for (const auto& token : tokens) {
            Unsubscribe(token);
        }
    }

    static EventBus& Bus();
    static void Reset();

private:
    static bool IsRunning();
};

}  // namespace game
