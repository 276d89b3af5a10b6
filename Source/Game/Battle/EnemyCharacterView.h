#pragma once

#include "Source/Game/Battle/CharacterViewOrigin.h"
#include "Source/Game/Battle/GenericCharacterView.h"

namespace game {

// The view of an enemy ("Prefabs/Units/Enemy/{prefab}").
class EnemyCharacterView : public GenericCharacterView<EnemyCharacterViewOrigin> {};

}  // namespace game
