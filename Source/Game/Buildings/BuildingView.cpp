/*
 * Keeps a building's sprites, back tile and animator in step with its BuildingViewOrigin and the
 * level's animation flag. SetOrigin adds the listeners and Deinit removes the same ones; their
 * callbacks set saturation, tile and animation. When the origin is destroyed, the view unbinds and
 * hands itself to ViewGenerator. Awake has to run before an origin is bound, because it looks up
 * the property id that SetSaturation uses.
 */
#include "Source/Game/Buildings/BuildingView.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Render2D/SortingGroup.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Core/Pools/ViewGenerator.h"
#include "Source/Game/Buildings/BuildingViewOrigin.h"
#include "Source/Game/Buildings/EventClickOnBuilding.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"

namespace game {

ZK_REGISTER_COMPONENT(BuildingView);

void BuildingView::Awake() {
    // Each renderer gets its own copy, so that saturation differs between buildings of one template.
    if (const engine::Material* material = _buildingMaterial.Get()) {
        for (const auto& rendererRef : _spriteRenderers) {
            if (engine::SpriteRenderer* renderer = rendererRef.Get()) {
                renderer->SetMaterialFrom(*material);
            }
        }
    }
    _saturationPropertyId = engine::Material::PropertyId(SaturationProperty);
}

void BuildingView::SetOrigin(BuildingViewOrigin* origin) {
    // Unbinding first keeps a second call, even with the same origin, from leaving double
    // listeners; a null origin just unbinds.
    Deinit();
    _origin = origin;
    if (!origin) {
        return;
    }
    origin->IsWorking.AddListener(Action<const bool&>::Bind<&BuildingView::OnWorkingChanged>(this), true);
    origin->OnDestroy.Add(Action<>::Bind<&BuildingView::OnOriginDestroyed>(this));
    Get::LevelViewVars().IsBuildingsWorkAnimated.AddListener(
        Action<const bool&>::Bind<&BuildingView::OnWorkAnimatedChanged>(this), true);
    // Remembered apart from _origin, because the origin can be gone while the level listener still
    // has to be removed.
    _listensToLevel = true;
}

void BuildingView::Deinit() {
    // The bindings removed here must match those in SetOrigin. Once the origin is gone this part
    // is skipped, and a repeated Deinit does nothing.
    if (BuildingViewOrigin* origin = _origin.Get()) {
        origin->IsWorking.RemoveListener(Action<const bool&>::Bind<&BuildingView::OnWorkingChanged>(this));
        origin->OnDestroy.Remove(Action<>::Bind<&BuildingView::OnOriginDestroyed>(this));
    }
    _origin.Reset();
    if (_listensToLevel) {
        _listensToLevel = false;
        Get::LevelViewVars().IsBuildingsWorkAnimated.RemoveListener(
            Action<const bool&>::Bind<&BuildingView::OnWorkAnimatedChanged>(this));
    }
}

void BuildingView::OnWorkingChanged(const bool& working) {
    // With the default setting, a stopped building drops from saturation 1 to 0.5 and its back
    // tile appears.
    SetSaturation(working ? 1.0f : _saturationWhenNotWorking);
    if (engine::SceneObject* backTile = _backTileObject.Get()) {
        backTile->SetActive(!working);
    }
    UpdateAnimation();
}

void BuildingView::OnWorkAnimatedChanged(const bool& animated) {
    // Kept in a field because OnWorkingChanged also ends in UpdateAnimation and needs the last
    // known flag.
    _isWorkAnimated = animated;
    UpdateAnimation();
}

void BuildingView::UpdateAnimation() {
    engine::Animator* animator = _animator.Get();
    if (!animator) {
        return;
    }
    const BuildingViewOrigin* origin = _origin.Get();
    // The animation needs a bound origin that is working and the level's flag on; if one is
    // missing, the parameter is false.
    animator->SetBool(IsWorkingParameter, origin && origin->IsWorking.Value() && _isWorkAnimated);
}

void BuildingView::OnOriginDestroyed() {
    // Unbinds before the release, so a view handed back no longer reacts to the level's flag.
    Deinit();
    ViewGenerator::ReleaseItemView(this);
}

void BuildingView::SetOpacity(float alpha) {
    for (const auto& rendererRef : _spriteRenderers) {
        if (engine::SpriteRenderer* renderer = rendererRef.Get()) {
            // Replaces the whole colour, so a tint set on the sprite before is lost.
            renderer->Color = engine::Color{1, 1, 1, alpha};
        }
    }
}

void BuildingView::SetSaturation(float saturation) {
    for (const auto& rendererRef : _spriteRenderers) {
        if (engine::SpriteRenderer* renderer = rendererRef.Get()) {
            // Writes to the renderer's own material, which Awake set up from the building
            // material.
            renderer->GetMaterial().SetFloat(_saturationPropertyId, saturation);
        }
    }
}

void BuildingView::SetSortingGroupOrder(int32_t order) {
    if (engine::SortingGroup* group = _sortingGroup.Get()) {
        group->OrderInLayer = order;
    }
}

void BuildingView::ProcessClick() {
    // The event carries a null origin when the view is unbound, so its listeners must allow for
    // that.
    ViewEventBus::Publish(EventClickOnBuilding(_origin.Get()));
}

void BuildingView::OnDestroy() {
    // The listeners are bound to this object, so they have to go before it does; otherwise the
    // level's flag would call into a destroyed view.
    Deinit();
    DraggableItemView::OnDestroy();
}

void BuildingView::Fields(engine::FieldVisitor& visitor) {
    DraggableItemView::Fields(visitor);
    visitor.Field("_animator", _animator);
    visitor.Field("_sortingGroup", _sortingGroup);
    visitor.Field("_backTileObject", _backTileObject);
    visitor.Field("_spriteRenderers", _spriteRenderers);
    visitor.Field("_buildingMaterial", _buildingMaterial);
    visitor.Field("_saturationWhenNotWorking", _saturationWhenNotWorking);
    // Named without the leading underscore that the other fields carry.
    visitor.Field("Priority", _priority);
}

}  // namespace game
