/*
 * Unsubscribes the collected tokens, then empties the list, so a second Deinit finds nothing to
 * do.
 */
#include "Source/Game/BaseManager.h"

namespace game {

void BaseManager::Deinit() {
    for (const SubscriptionToken& token : _subscriptions) {
        ViewEventBus::Unsubscribe(token);
    }
    _subscriptions.clear();
}

}  // namespace game
