#pragma once

#include "Source/Game/Battle/CharacterViewOrigin.h"
#include "Source/Game/Battle/GenericCharacterView.h"

namespace game {

// The view of a hero ("Prefabs/Units/Player/{unit type}").
class HeroCharacterView : public GenericCharacterView<HeroCharacterViewOrigin> {};

}  // namespace game
