#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Render2D/Material.h"
#include "Engine/Resources/AssetRef.h"
#include "Engine/Scene/Ref.h"
#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Game/Input/IClickableView.h"
#include "Source/Game/Logic/Drag/DraggableItemView.h"

namespace engine {
class Animator;
class SceneObject;
class SortingGroup;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BuildingViewOrigin;

// The scene view of one building (templates "Prefabs/Buildings/Building_{type}"): full colour while it
// works, desaturated over its back tile while it does not, the work animation while building animations
// are on, clicks reported as EventClickOnBuilding. It reads its BuildingViewOrigin and writes nothing back.
class BuildingView : public DraggableItemView, public IClickableView {
public:
    static constexpr const char* SaturationProperty = "_Saturation";
    static constexpr const char* IsWorkingParameter = "IsWorking";

    // Binds the origin (unbinding an earlier one) and shows its state at once.
    void SetOrigin(BuildingViewOrigin* origin);
    // Stops listening to the origin and the level's animation flag.
    void Deinit();
    // White with that alpha on every sprite.
    void SetOpacity(float alpha);
    void SetSaturation(float saturation);
    void SetSortingGroupOrder(int32_t order);

    void ProcessClick() override;
    int32_t Priority() const override { return _priority; }

    BuildingViewOrigin* Origin() const { return _origin.Get(); }
    float SaturationWhenNotWorking() const { return _saturationWhenNotWorking; }
    const std::vector<engine::Ref<engine::SpriteRenderer>>& SpriteRenderers() const { return _spriteRenderers; }
    engine::SceneObject* BackTileObject() const { return _backTileObject.Get(); }
    engine::Animator* GetAnimator() const { return _animator.Get(); }

    void Awake() override;
    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnWorkingChanged(const bool& working);
    void OnWorkAnimatedChanged(const bool& animated);
    void OnOriginDestroyed();
    void UpdateAnimation();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::SortingGroup> _sortingGroup;
    engine::Ref<engine::SceneObject> _backTileObject;
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;
    engine::AssetRef<engine::Material> _buildingMaterial;
    float _saturationWhenNotWorking = 0.5f;
    int32_t _priority = 0;
    LogicRef<BuildingViewOrigin> _origin;
    int32_t _saturationPropertyId = 0;
    bool _isWorkAnimated = false;
    bool _listensToLevel = false;
};

}  // namespace game
