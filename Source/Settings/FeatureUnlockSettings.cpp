/*
 * Passes both lock lists and the popup list to the visitor under their member names.
 */
#include "Source/Settings/FeatureUnlockSettings.h"

namespace game {

void FeatureUnlockSettings::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("LockedByTutorial", LockedByTutorial);
    visitor.Field("LockedByLevel", LockedByLevel);
    visitor.Field("FeaturesWithUnlockPopup", FeaturesWithUnlockPopup);
}

}  // namespace game
