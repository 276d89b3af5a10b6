#include "Source/Settings/AudioSettings.h"

#include "Engine/Scene/FieldVisitor.h"

namespace game {

void AudioSettings::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("Mixer", Mixer);
    visitor.Field("GroupUI", GroupUI);
    visitor.Field("GroupFX", GroupFX);
    visitor.Field("GroupMusic", GroupMusic);
    visitor.Field("SourcePrefab", SourcePrefab);
}

}  // namespace game
