/*
 * Registers SimpleMonoPoolObject as a component and adds no other behaviour.
 */
#include "Source/Core/Pools/SimpleMonoPoolObject.h"

#include "Engine/Scene/ComponentRegistry.h"

namespace game {

ZK_REGISTER_COMPONENT(SimpleMonoPoolObject);

}  // namespace game
