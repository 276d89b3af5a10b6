#pragma once

#include <cstdint>

#include "Source/Core/Event.h"
#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"
#include "Source/Game/Logic/ResourceType.h"
#include "Source/Game/Logic/WalletLookup.h"

namespace game {

// The level's resources (water, wood, iron). They start at 0 with every level and are saved only with the
// level snapshot. Every change is mirrored into LevelViewVars.Resources. A change by ModifyResource never
// leaves a balance below 0, stops at the 32-bit limit, is announced by EventResourceChanged on the VIEW bus
// (where the resource panel listens) and raises ResourceValueChanged; SetResource announces on the SERVICE
// bus only.
class ResourceSystem : public Service {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{};

    // The resource and the modifier of every ModifyResource.
    Event<ResourceType, int32_t> ResourceValueChanged;

    void Init() override;

    int32_t GetResource(ResourceType type) const;
    // A negative price counts as 0.
    bool IsEnoughResources(ResourceType type, int32_t price) const;
    bool TrySpendResource(ResourceType type, int32_t price);
    void ModifyResource(ResourceType type, int32_t modifier);
    void SetResource(ResourceType type, int32_t value);

private:
    WalletLookup<ResourceType> _lookup{"resource"};
};

}  // namespace game
