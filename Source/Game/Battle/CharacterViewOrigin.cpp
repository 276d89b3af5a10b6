/*
 * Gives health as a share from 0 to 1: 50 of 200 is 0.25, 250 is 1.
 */
#include "Source/Game/Battle/CharacterViewOrigin.h"

#include <algorithm>

namespace game {

float CharacterViewOrigin::HealthFraction() const {
    if (!(MaxHealth > 0)) {
        return 0;
    }
    const float fraction = Health.Value() / MaxHealth;
    // NaN reads as empty.
    return fraction > 0 ? std::min(fraction, 1.0f) : 0.0f;
}

}  // namespace game
