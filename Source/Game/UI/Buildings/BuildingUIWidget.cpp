/*
 * Binds an on-screen widget to one BuildingViewOrigin and turns its observable values into visible
 * parts. SetOrigin adds a listener per value plus one for the level's destroy mode, and Deinit
 * removes them; the handlers update their own part or call the two Refresh methods, which work out
 * shared visibility from the origin's current values. LateUpdate separately keeps the widget over
 * its target. When the origin is destroyed, the widget unbinds itself and goes back to the pool.
 */
#include "Source/Game/UI/Buildings/BuildingUIWidget.h"

#include <cmath>
#include <string>

#include "Engine/Scene/Camera.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Core/Pools/ViewGenerator.h"
#include "Source/Game/Buildings/BuildingViewOrigin.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/UI/Buildings/ResourceCostWidget.h"

namespace game {

ZK_REGISTER_COMPONENT(BuildingUIWidget);

namespace {

// Accepts an unset reference and does nothing then, so callers need no null checks.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) {
        o->SetActive(shown);
    }
}

// For references to a component: it switches the whole scene object that carries it, not just the
// component.
template <class C>
void ShowComponent(const engine::Ref<C>& component, bool shown) {
    if (C* c = component.Get()) {
        c->GetSceneObject().SetActive(shown);
    }
}

// Progress this close to 0 counts as none.
constexpr float ProgressEpsilon = 1e-5f;

}  // namespace

// Hides the optional parts until a handler shows them. The root is left alone here; SetOrigin
// turns it on.
void BuildingUIWidget::Awake() {
    Show(_destroyBuildingObject, false);
    Show(_productionProgressBarRoot, false);
    Show(_notEnoughResourcesObject, false);
    Show(_missingResourcesObject, false);
    ShowComponent(_infinitySign, false);
    ShowComponent(_amountText, false);
    Show(_maxUnitsProducedObject, false);
}

void BuildingUIWidget::SetTarget(engine::Transform* target) {
    _target = target;
}

void BuildingUIWidget::SetOrigin(BuildingViewOrigin* origin) {
    // The flag is tested too, because the origin's reference may already be empty while the
    // destroy-mode listener is still registered. Calling with null just unbinds.
    if (_origin || _listensToDestroyMode) {
        Deinit();
    }
    if (!origin) {
        return;
    }
    Show(_root, true);
    // Set before the listeners are added, because the handlers read the origin through this member
    // and not just their argument.
    _origin = origin;
    origin->OnDestroy.Add(Action<>::Bind<&BuildingUIWidget::OnOriginDestroyed>(this));
    origin->Capacity.AddListener(Action<const int32_t&>::Bind<&BuildingUIWidget::OnCapacityChanged>(this), true);
    origin->ProductionProgress.AddListener(Action<const float&>::Bind<&BuildingUIWidget::OnProgressChanged>(this),
                                           true);
    origin->IsWorking.AddListener(Action<const bool&>::Bind<&BuildingUIWidget::OnWorkingChanged>(this), true);
    origin->IsEnoughResourcesForProduction.AddListener(
        Action<const bool&>::Bind<&BuildingUIWidget::OnEnoughChanged>(this), true);
    origin->IsMaxUnitsProduced.AddListener(Action<const bool&>::Bind<&BuildingUIWidget::OnMaxUnitsChanged>(this),
                                           true);
    Get::LevelViewVars().IsDestroyBuildingModeActivated.AddListener(
        Action<const bool&>::Bind<&BuildingUIWidget::OnDestroyModeChanged>(this), true);
    // Records the one subscription that lives outside the origin, so that Deinit can remove it
    // even when the origin is gone.
    _listensToDestroyMode = true;
}

void BuildingUIWidget::Deinit() {
    // Comes before the origin check: this listener sits in LevelViewVars, so it has to be removed
    // whether or not the origin still exists. Clearing the flag makes a second Deinit skip it.
    if (_listensToDestroyMode) {
        _listensToDestroyMode = false;
        Get::LevelViewVars().IsDestroyBuildingModeActivated.RemoveListener(
            Action<const bool&>::Bind<&BuildingUIWidget::OnDestroyModeChanged>(this));
    }
    BuildingViewOrigin* origin = _origin.Get();
    // The removals below need a live origin, so with none only the reference is reset.
    if (!origin) {
        _origin.Reset();
        return;
    }
    origin->OnDestroy.Remove(Action<>::Bind<&BuildingUIWidget::OnOriginDestroyed>(this));
    origin->Capacity.RemoveListener(Action<const int32_t&>::Bind<&BuildingUIWidget::OnCapacityChanged>(this));
    origin->ProductionProgress.RemoveListener(Action<const float&>::Bind<&BuildingUIWidget::OnProgressChanged>(this));
    origin->IsWorking.RemoveListener(Action<const bool&>::Bind<&BuildingUIWidget::OnWorkingChanged>(this));
    origin->IsEnoughResourcesForProduction.RemoveListener(
        Action<const bool&>::Bind<&BuildingUIWidget::OnEnoughChanged>(this));
    origin->IsMaxUnitsProduced.RemoveListener(Action<const bool&>::Bind<&BuildingUIWidget::OnMaxUnitsChanged>(this));
    _origin.Reset();
    Show(_root, false);
}

// The order matters: listeners go first, then the target, so that LateUpdate stops following, and
// the release comes last because the pool may then hand the widget to another building.
void BuildingUIWidget::OnOriginDestroyed() {
    Deinit();
    _target.Reset();
    ViewGenerator::ReleaseItemView(this);
}

bool BuildingUIWidget::IsWorking() const {
    const BuildingViewOrigin* origin = _origin.Get();
    return origin && origin->IsWorking.Value();
}

float BuildingUIWidget::Progress() const {
    const BuildingViewOrigin* origin = _origin.Get();
    return origin ? origin->ProductionProgress.Value() : 0.0f;
}

// A negative capacity means endless: -1 shows the infinity sign and no number. 5 shows "5", unless
// the building produces units, and 0 shows neither.
void BuildingUIWidget::OnCapacityChanged(const int32_t& capacity) {
    const BuildingViewOrigin* origin = _origin.Get();
    const bool unit = origin && origin->ProductionType == BuildingProductionType::Unit;
    if (engine::TextLabel* text = _amountText.Get(); text && capacity >= 0) {
        text->SetText(std::to_string(capacity));
    }
    ShowComponent(_infinitySign, capacity < 0);
    ShowComponent(_amountText, capacity > 0 && !unit);
}

void BuildingUIWidget::OnProgressChanged(const float& progress) {
    if (engine::Image* bar = _productionProgressBar.Get()) {
        // The bar drains as the cycle advances: progress 0.25 gives a fill of 0.75. Progress near
        // 0 is forced to an empty bar, since the formula would otherwise draw a full one.
        bar->SetFillAmount(std::fabs(progress) < ProgressEpsilon ? 0.0f : 1.0f - progress);
    }
    Show(_productionProgressBarRoot, IsWorking() && progress > 0.0f);
}

void BuildingUIWidget::OnWorkingChanged(const bool& working) {
    const engine::Color color = working ? engine::Color::White() : _translucentColor;
    if (engine::TextLabel* text = _amountText.Get()) {
        text->SetColor(color);
    }
    if (engine::Image* sign = _infinitySign.Get()) {
        sign->SetColor(color);
    }
    RefreshMissingResources();
    Show(_productionProgressBarRoot, working && Progress() > 0.0f);
    // Runs last because it can hide the bar that the line above has just shown.
    RefreshMaxUnits();
}

void BuildingUIWidget::OnEnoughChanged(const bool& enough) {
    if (engine::Image* bar = _productionProgressBar.Get()) {
        bar->SetColor(enough ? _productionBarColor : _productionBarColorInactive);
    }
    RefreshMissingResources();
    RefreshMaxUnits();
}

// The argument is ignored: RefreshMaxUnits reads the value from the origin, together with the
// working state it depends on.
void BuildingUIWidget::OnMaxUnitsChanged(const bool& /*maxUnits*/) {
    RefreshMaxUnits();
}

void BuildingUIWidget::OnDestroyModeChanged(const bool& active) {
    Show(_destroyBuildingObject, active);
}

void BuildingUIWidget::RefreshMissingResources() {
    const BuildingViewOrigin* origin = _origin.Get();
    // Only a working building can lack resources. The value can be true only with a non-null
    // origin, which the loop over the costs relies on.
    const bool lacking = origin && origin->IsWorking.Value() && !origin->IsEnoughResourcesForProduction.Value();
    if (!lacking) {
        for (const auto& label : _resourceCostWidgets) {
            if (ResourceCostWidget* widget = label.Get()) {
                widget->Deinit();
            }
        }
        return;
    }
    // All labels are hidden first, so that going from three costs to one leaves no old labels
    // visible.
    for (const auto& label : _resourceCostWidgets) {
        if (ResourceCostWidget* widget = label.Get()) {
            widget->GetSceneObject().SetActive(false);
        }
    }
    // One entry per label, in the map's order; entries beyond the labels are not shown.
    size_t index = 0;
    for (const auto& [resource, cost] : origin->ProductionCostData) {
        if (index >= _resourceCostWidgets.size()) {
            break;
        }
        if (ResourceCostWidget* widget = _resourceCostWidgets[index].Get()) {
            widget->Init(resource, cost);
            widget->GetSceneObject().SetActive(true);
        }
        // Advances even when the label reference is empty, so that label's cost is skipped rather
        // than moved to the next label.
        ++index;
    }
}

// Decides between the all-units mark and the bar with the missing-resources object. The mark wins:
// when it is on, the other two are switched off and the method returns. A building that is not
// working shows none of the three.
void BuildingUIWidget::RefreshMaxUnits() {
    const BuildingViewOrigin* origin = _origin.Get();
    const bool working = IsWorking();
    const bool maxUnits = working && origin && origin->IsMaxUnitsProduced.Value();
    Show(_maxUnitsProducedObject, maxUnits);
    if (maxUnits) {
        Show(_productionProgressBarRoot, false);
        Show(_missingResourcesObject, false);
        return;
    }
    Show(_productionProgressBarRoot, working && Progress() > 0.0f);
    Show(_missingResourcesObject, working && origin && !origin->IsEnoughResourcesForProduction.Value());
}

// Runs each frame, converting the target's world position to a screen point. Without a target the
// widget stays where it is.
void BuildingUIWidget::LateUpdate() {
    const engine::Transform* target = _target.Get();
    if (!target) {
        return;
    }
    // The main camera is cached and looked up again only when the reference is empty, for example
    // after that camera has been destroyed.
    if (!_camera) {
        _camera = engine::Camera::Main();
    }
    if (const engine::Camera* camera = _camera.Get()) {
        GetTransform().SetPosition(camera->WorldToScreenPoint(target->Position()));
    }
}

// Unbinds first, because the listeners are bound to this object and would otherwise be called
// after it is gone.
void BuildingUIWidget::OnDestroy() {
    Deinit();
    AbstractBaseViewUI::OnDestroy();
}

void BuildingUIWidget::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_root", _root);
    visitor.Field("_destroyBuildingObject", _destroyBuildingObject);
    visitor.Field("_amountText", _amountText);
    visitor.Field("_infinitySign", _infinitySign);
    visitor.Field("_notEnoughResourcesObject", _notEnoughResourcesObject);
    visitor.Field("_productionProgressBarRoot", _productionProgressBarRoot);
    visitor.Field("_productionProgressBar", _productionProgressBar);
    visitor.Field("_productionBarColor", _productionBarColor);
    visitor.Field("_productionBarColorInactive", _productionBarColorInactive);
    visitor.Field("_maxUnitsProducedObject", _maxUnitsProducedObject);
    visitor.Field("_missingResourcesObject", _missingResourcesObject);
    // The position in this list decides which cost a label shows: label 0 takes the first entry of
    // the origin's cost data.
    visitor.Field("_resourceCostWidgets", _resourceCostWidgets);
    visitor.Field("_translucentColor", _translucentColor);
}

}  // namespace game
