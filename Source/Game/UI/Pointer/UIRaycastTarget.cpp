/*
 * Registers the touch-catching graphic; its behaviour is inline in the class.
 */
#include "Source/Game/UI/Pointer/UIRaycastTarget.h"

#include "Engine/Scene/ComponentRegistry.h"

namespace game {

ZK_REGISTER_COMPONENT(UIRaycastTarget);

}  // namespace game
