#pragma once

#include <typeindex>
#include <typeinfo>

#include "Engine/Core/Guid.h"

namespace game {

// The handle of one bus subscription, passed back to unsubscribe. An empty token stands for "no
// subscription" and unsubscribes nothing.
struct SubscriptionToken {
    engine::Guid Token;
    std::type_index EventItemType = typeid(void);

    explicit operator bool() const { return !Token.IsEmpty(); }
    bool operator==(const SubscriptionToken& other) const { return Token == other.Token; }
};

}  // namespace game
