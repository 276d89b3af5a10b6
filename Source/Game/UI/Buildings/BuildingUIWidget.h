#pragma once

#include <vector>

#include "Engine/Core/Math/Color.h"
#include "Engine/Scene/Ref.h"
#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Core/Pools/AbstractBaseViewUI.h"
#include "Source/Game/Buildings/IBuildingWidget.h"

namespace engine {
class Camera;
class Image;
class SceneObject;
class TextLabel;
class Transform;
}  // namespace engine

namespace game {

class BuildingViewOrigin;
class ResourceCostWidget;

// The overlay that follows a placed building on screen ("Prefabs/UI/BuildingUIWidget"): what is left to
// yield (or the infinity sign), the cycle's bar, the resources it lacks, the all-units mark and the destroy
// mark. Bound from the building's construction to its end, then back in its pool.
class BuildingUIWidget : public AbstractBaseViewUI, public IBuildingWidget {
public:
    void SetTarget(engine::Transform* target) override;
    void SetOrigin(BuildingViewOrigin* origin) override;
    void Deinit();

    BuildingViewOrigin* Origin() const { return _origin.Get(); }
    engine::Transform* Target() const { return _target.Get(); }

    void Awake() override;
    void LateUpdate() override;
    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnCapacityChanged(const int32_t& capacity);
    void OnProgressChanged(const float& progress);
    void OnWorkingChanged(const bool& working);
    void OnEnoughChanged(const bool& enough);
    void OnMaxUnitsChanged(const bool& maxUnits);
    void OnDestroyModeChanged(const bool& active);
    void OnOriginDestroyed();
    void RefreshMissingResources();
    void RefreshMaxUnits();
    bool IsWorking() const;
    float Progress() const;

    engine::Ref<engine::SceneObject> _root;
    engine::Ref<engine::SceneObject> _destroyBuildingObject;
    engine::Ref<engine::TextLabel> _amountText;
    engine::Ref<engine::Image> _infinitySign;
    engine::Ref<engine::SceneObject> _notEnoughResourcesObject;
    engine::Ref<engine::SceneObject> _productionProgressBarRoot;
    engine::Ref<engine::Image> _productionProgressBar;
    engine::Color _productionBarColor{0.35f, 0.8f, 0.35f, 1.0f};
    engine::Color _productionBarColorInactive{0.6f, 0.6f, 0.6f, 1.0f};
    engine::Ref<engine::SceneObject> _maxUnitsProducedObject;
    engine::Ref<engine::SceneObject> _missingResourcesObject;
    std::vector<engine::Ref<ResourceCostWidget>> _resourceCostWidgets;
    engine::Ref<engine::Transform> _target;
    LogicRef<BuildingViewOrigin> _origin;
    engine::Ref<engine::Camera> _camera;
    engine::Color _translucentColor{1.0f, 1.0f, 1.0f, 0.6f};
    bool _listensToDestroyMode = false;
};

}  // namespace game
