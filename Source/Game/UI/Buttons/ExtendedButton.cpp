/*
 * Registers the button component; its behaviour is written in the header.
 */
#include "Source/Game/UI/Buttons/ExtendedButton.h"

#include "Engine/Scene/ComponentRegistry.h"

namespace game {

ZK_REGISTER_COMPONENT(ExtendedButton);

}  // namespace game
