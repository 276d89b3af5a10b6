#pragma once

#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

// An axis-aligned box spanned by two corner markers, where characters are placed.
class SpawnBounds : public engine::Component {
public:
    engine::Ref<engine::SceneObject> BottomLeft;
    engine::Ref<engine::SceneObject> TopRight;

    bool HasCorners() const;
    // Each axis drawn uniformly between the corners, both ends included. Without both corners (a template
    // error, logged) the box's own position.
    engine::Vector3 GetRandomPositionInside() const;
    // BottomLeft <= p <= TopRight on every axis; false without both corners.
    bool IsPointInsideBounds(engine::Vector3 p) const;

    void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace game
