/*
 * Registers GenericUIView as a component and adds no other behaviour.
 */
#include "Source/Core/Pools/GenericUIView.h"

#include "Engine/Scene/ComponentRegistry.h"

namespace game {

ZK_REGISTER_COMPONENT(GenericUIView);

}  // namespace game
