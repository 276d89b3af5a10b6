/*
 * Builds the shared pool while the singleton initialises, with this object's own transform as the
 * container.
 */
#include "Source/Core/Pools/CommonLocalPool.h"

#include "Engine/Scene/ComponentRegistry.h"

namespace game {

ZK_REGISTER_COMPONENT(CommonLocalPool);

void CommonLocalPool::Init() {
    MonoSingleton<CommonLocalPool>::Init();
    _pool = std::make_unique<ExpandablePool>(&GetTransform());
}

}  // namespace game
