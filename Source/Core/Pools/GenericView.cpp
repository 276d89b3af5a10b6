/*
 * Registers GenericView as a component and adds no other behaviour.
 */
#include "Source/Core/Pools/GenericView.h"

#include "Engine/Scene/ComponentRegistry.h"

namespace game {

ZK_REGISTER_COMPONENT(GenericView);

}  // namespace game
