/*
 * Shows a building type's icon on an image and, in LateUpdate, moves that image to the screen
 * point of the drag target's world position.
 */
#include "Source/Game/UI/Buildings/BuildingDraggableItemUI.h"

#include "Engine/Scene/Camera.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Image.h"
#include "Source/Game/Buildings/BuildingViewOrigin.h"
#include "Source/Game/Logic/Drag/DraggableItemView.h"

namespace game {

ZK_REGISTER_COMPONENT(BuildingDraggableItemUI);

void BuildingDraggableItemUI::SetOrigin(const BuildingViewOrigin& origin) {
    const std::string icon = BuildingViewOrigin::IconOf(origin.BuildingType);
    if (engine::Image* image = _image.Get(); image && !icon.empty()) {
        image->SetSprite(engine::AssetRef<engine::Sprite>(icon));
    }
}

// Passing null stops the following, since LateUpdate returns early without a target.
void BuildingDraggableItemUI::SetTarget(DraggableItemView* target) {
    _target = target;
}

void BuildingDraggableItemUI::LateUpdate() {
    const DraggableItemView* target = _target.Get();
    const engine::Camera* camera = engine::Camera::Main();
    // Without a target or a main camera the image and _targetPos keep their last values.
    if (!target || !camera) {
        return;
    }
    // Stored as well as applied, so TargetScreenPosition returns the point computed in the latest
    // LateUpdate.
    _targetPos = camera->WorldToScreenPoint(target->TargetPos());
    GetTransform().SetPosition(_targetPos);
}

void BuildingDraggableItemUI::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_image", _image);
}

}  // namespace game
