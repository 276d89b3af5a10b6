#pragma once

#include <string>

#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Transform.h"

namespace game {

// A point the HUD names for icons to fly to.
struct FlyTargets {
    std::string Key;
    engine::Ref<engine::Transform> Transform;

    void Fields(engine::FieldVisitor& visitor) {
        visitor.Field("Key", Key);
        visitor.Field("Transform", Transform);
    }
};

}  // namespace game
