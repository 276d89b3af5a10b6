/*
 * Registers the header-only TransitionScreen with the engine's component registry.
 */
#include "Source/Game/UI/Popups/TransitionScreen.h"

#include "Engine/Scene/ComponentRegistry.h"

namespace game {

ZK_REGISTER_COMPONENT(TransitionScreen);

}  // namespace game
