#pragma once

#include <utility>

#include "Source/Game/UI/Buttons/BaseButton.h"
#include "Source/Game/UI/Buttons/ButtonStates.h"

namespace game {

// A button with two looks; the activation-zone upgrade list switches it by whether the tier is affordable.
class ExtendedButton : public BaseButton<ExtendedButtonState> {
public:
    // Takes effect at the next application of the active look.
    void SetSpriteForActiveState(engine::AssetRef<engine::Sprite> sprite) {
        _activeState.BackSprite = std::move(sprite);
    }
};

}  // namespace game
