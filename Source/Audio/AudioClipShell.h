#pragma once

#include <string_view>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Resources/AssetRef.h"
#include "Engine/Resources/DataAsset.h"
#include "Engine/Scene/Ref.h"
#include "Source/Audio/AudioGroup.h"

namespace game {

// One sound as content: its clip and how it plays. Stored as a JSON resource under "Audio/Shells/"; the
// clip is held by its resource path.
class AudioClipShell : public engine::DataAsset {
public:
    engine::AssetRef<engine::AudioClip> Clip;
    // Authored between 0.01 and 1.
    float VolumeMult = 1;
    AudioGroup Group = AudioGroup::Undefined;
    bool IsLooping = false;
    // Plays as a positioned 3D sound.
    bool Spacial3d = false;

    void Fields(engine::FieldVisitor& visitor) override;

    static engine::Ref<AudioClipShell> LoadAsset(std::string_view path);
};

}  // namespace game
