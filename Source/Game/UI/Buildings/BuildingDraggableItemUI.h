#pragma once

#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Ref.h"
#include "Source/Core/Pools/AbstractBaseViewUI.h"

namespace engine {
class Image;
}

namespace game {

class BuildingViewOrigin;
class DraggableItemView;

// The screen image of a building being placed ("Prefabs/UI/BuildingDraggableItemUI"): the type's icon,
// kept every frame where the dragged building is heading.
class BuildingDraggableItemUI : public AbstractBaseViewUI {
public:
    // The type's icon; the image stays as it is when the settings have none.
    void SetOrigin(const BuildingViewOrigin& origin);
    void SetTarget(DraggableItemView* target);
    engine::Vector3 TargetScreenPosition() const { return _targetPos; }

    void LateUpdate() override;
    void Fields(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::Image> _image;
    engine::Vector3 _targetPos;
    engine::Ref<DraggableItemView> _target;
};

}  // namespace game
