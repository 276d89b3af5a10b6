/*
 * Registers the header-only TutorialInfoPopup with the engine's component registry.
 */
#include "Source/Game/UI/Popups/TutorialInfoPopup.h"

#include "Engine/Scene/ComponentRegistry.h"

namespace game {

ZK_REGISTER_COMPONENT(TutorialInfoPopup);

}  // namespace game
