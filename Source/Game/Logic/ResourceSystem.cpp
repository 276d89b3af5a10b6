/*
 * Changes the level's resource balances, keeping the lookup and the view variables in step through
 * one write and then announcing the result. Init must run first, as it fills the lookup from the
 * view variables.
 */
#include "Source/Game/Logic/ResourceSystem.h"

#include <algorithm>

#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Logic/EventResourceChanged.h"

namespace game {

void ResourceSystem::Init() {
    Service::Init();
    _lookup.Fill(Get::LevelViewVars().Resources);
}

int32_t ResourceSystem::GetResource(ResourceType type) const {
    return _lookup.Get(type);
}

bool ResourceSystem::IsEnoughResources(ResourceType type, int32_t price) const {
    return _lookup.IsEnough(type, price);
}

bool ResourceSystem::TrySpendResource(ResourceType type, int32_t price) {
    if (!IsEnoughResources(type, price)) {
        return false;
    }
    ModifyResource(type, WalletMath::Negate(price));
    return true;
}

void ResourceSystem::ModifyResource(ResourceType type, int32_t modifier) {
    // The sum is floored at 0: a balance of 5 with a modifier of -8 becomes 0.
    const int32_t balance = std::max(WalletMath::Add(_lookup.Get(type), modifier), 0);
    const int32_t previous = _lookup.Write(Get::LevelViewVars().Resources, type, balance);
    PublishOnView(EventResourceChanged(type, balance, previous));
    // Listeners get the requested modifier, -8 in that case, not the difference actually made.
    ResourceValueChanged.Invoke(type, modifier);
}

void ResourceSystem::SetResource(ResourceType type, int32_t value) {
    const int32_t previous = _lookup.Write(Get::LevelViewVars().Resources, type, value);
    Publish(EventResourceChanged(type, value, previous));
}

}  // namespace game
