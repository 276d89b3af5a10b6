#pragma once

#include "Engine/Scene/Component.h"

namespace game {

// A marker that character templates may carry beside the collider on the view's own object (area damage
// finds a character by the object its collider stands on).
class CharacterHitbox : public engine::Component {};

}  // namespace game
