#pragma once

#include <string>

#include "Source/Game/Logic/ResourceType.h"
#include "Source/Game/UI/Buildings/CostWidget.h"

namespace game {

struct ResourceCostTraits {
    static std::string IconOf(ResourceType type);
    static ObservableDictionary<ResourceType, int64_t>& Balances();
};

// The price in one in-level resource ("Prefabs/UI/ResourceCostWidget"), in the warning colour while the
// level holds less of it.
class ResourceCostWidget : public CostWidget<ResourceType, ResourceCostTraits> {
public:
    void SetResourceCostData(ResourceType type, int32_t cost) { SetCostData(type, cost); }
};

}  // namespace game
