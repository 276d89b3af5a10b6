/*
 * Gives the names under which a sound asset's fields are visited, and loads such assets by path.
 * Stored assets depend on these names staying as they are.
 */
#include "Source/Audio/AudioClipShell.h"

#include "Engine/Scene/FieldVisitor.h"

namespace game {

void AudioClipShell::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("Clip", Clip);
    visitor.Field("VolumeMult", VolumeMult);
    visitor.Field("Group", Group);
    visitor.Field("IsLooping", IsLooping);
    visitor.Field("Spacial3d", Spacial3d);
}

engine::Ref<AudioClipShell> AudioClipShell::LoadAsset(std::string_view path) {
    return engine::DataAsset::Load<AudioClipShell>(path);
}

}  // namespace game
