#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "Source/Core/Events/SubscriptionToken.h"
#include "Source/Core/Events/ViewEventBus.h"

namespace game {

// Base of the level-scope managers: created once by the gameplay stage, initialised at each of its showings
// and deinitialised after. Subscriptions made through SubscribeOnView all go in Deinit.
class BaseManager {
public:
    virtual ~BaseManager() = default;

    virtual void Init() {}
    // Unsubscribes every view-bus subscription, in order. Overrides call it.
    virtual void Deinit();

    // An empty handler subscribes nothing and gives an empty token.
    template <class F>
    SubscriptionToken SubscribeOnView(F&& handler) {
        if constexpr (std::is_constructible_v<bool, const F&>) {
            if (!static_cast<bool>(handler)) {
                return {};
            }
        }
        SubscriptionToken token = ViewEventBus::Subscribe(std::forward<F>(handler));
        _subscriptions.push_back(token);
        return token;
    }

    const std::vector<SubscriptionToken>& Subscriptions() const { return _subscriptions; }

protected:
    std::vector<SubscriptionToken> _subscriptions;
};

}  // namespace game
