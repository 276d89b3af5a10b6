/*
 * Registers the hero view, the enemy view and the hitbox as engine components, in one shared
 * place.
 */
#include "Engine/Scene/ComponentRegistry.h"
#include "Source/Game/Battle/CharacterHitbox.h"
#include "Source/Game/Battle/EnemyCharacterView.h"
#include "Source/Game/Battle/HeroCharacterView.h"

namespace game {

ZK_REGISTER_COMPONENT(HeroCharacterView);
ZK_REGISTER_COMPONENT(EnemyCharacterView);
ZK_REGISTER_COMPONENT(CharacterHitbox);

}  // namespace game
