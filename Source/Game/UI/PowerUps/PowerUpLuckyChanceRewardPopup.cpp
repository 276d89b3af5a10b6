/*
 * Registers the component; showing and layout come from the base class.
 */
#include "Source/Game/UI/PowerUps/PowerUpLuckyChanceRewardPopup.h"

#include "Engine/Scene/ComponentRegistry.h"

namespace game {

ZK_REGISTER_COMPONENT(PowerUpLuckyChanceRewardPopup);

}  // namespace game
