/*
 * Registers the pooled drop view, which adds nothing to its base, as an engine component.
 */
#include "Source/Game/Levels/DropItem.h"

#include "Engine/Scene/ComponentRegistry.h"

namespace game {

ZK_REGISTER_COMPONENT(DropItem);

}  // namespace game
