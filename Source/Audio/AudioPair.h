#pragma once

#include <string>

#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/Ref.h"

namespace game {

class AudioMonoSpawner;

// A keyed sound: the spawner that plays the sound registered under the key.
struct AudioPair {
    std::string Key;
    engine::Ref<AudioMonoSpawner> Source;

    void Fields(engine::FieldVisitor& visitor) {
        visitor.Field("Key", Key);
        visitor.Field("Source", Source);
    }
};

}  // namespace game
