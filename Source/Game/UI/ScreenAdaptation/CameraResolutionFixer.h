#pragma once

#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"

namespace game {

// On screens taller than 16:9, widens the orthographic camera's view so that the visible width stays what
// it is at 16:9; wider screens keep the authored size. Acts once, when created.
class CameraResolutionFixer : public engine::Component {
public:
    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Camera> _camera;
};

}  // namespace game
