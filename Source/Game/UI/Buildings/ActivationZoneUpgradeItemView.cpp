/*
 * Binds a popup row to an upgrade tier, shows its price, icon and lock, and turns a click into an
 * upgrade request. Initialize drops the former tier, fills the price labels from two pools and
 * subscribes to the tier's IsEnoughResources and IsLock; the two handlers then drive the lock, the
 * badge and the button's look. The click listener follows enable and disable instead, apart from
 * the binding.
 */
#include "Source/Game/UI/Buildings/ActivationZoneUpgradeItemView.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneUpgradeOrigin.h"
#include "Source/Game/Logic/ActivationZone/EventRequestTryUpgradeZone.h"
#include "Source/Game/UI/Buttons/ExtendedButton.h"
#include "Source/Serialization/EnumNames.h"
#include "Source/Settings/IconsSettings.h"

namespace game {

ZK_REGISTER_COMPONENT(ActivationZoneUpgradeItemView);

void ActivationZoneUpgradeItemView::Initialize(const std::any& data) {
    // Runs before data is read, so a reused row that gets unusable data ends with no tier and no
    // price labels instead of the former ones.
    Unbind();
    // The pointer form of any_cast gives nullptr on a type mismatch, where the reference form
    // would throw. The match is exact: a pointer to const does not count. The later test of
    // *origin covers a null pointer stored in data.
    const auto* origin = std::any_cast<ActivationZoneUpgradeOrigin*>(&data);
    ClearPrices();
    // Both pools are made together on the first call, so testing one is enough.
    if (!_resourcePool) {
        _resourcePool.emplace(_resourceCostHolder.Get(), "Prefabs/UI/ResourceCostBlackWidget");
        _currencyPool.emplace(_resourceCostHolder.Get(), "Prefabs/UI/CurrencyCostBlackWidget");
    }
    if (!origin || !*origin) {
        return;
    }
    ActivationZoneUpgradeOrigin& tier = **origin;
    _origin = &tier;
    for (const BuildingResourceData& entry : tier.Economy.Price) {
        if (entry.Type == BuildingProductionType::Resource) {
            if (auto resource = EnumFromName<ResourceType>(entry.P1)) {
                _resourcePool->GetView()->Init(*resource, entry.Amount);
                // A parsed name leaves the iteration here; one that does not parse falls through
                // to the error line below. One good and one misspelt resource give one label and
                // one log entry.
                continue;
            }
        } else if (entry.Type == BuildingProductionType::Currency) {
            if (auto currency = EnumFromName<CurrencyType>(entry.P1)) {
                _currencyPool->GetView()->Init(*currency, entry.Amount);
                continue;
            }
        } else {
            continue;  // units have no price label
        }
        // A broken table must not take the popup down: the entry is logged and left out.
        engine::Log::Error(fmt::format("Zone tier {}: the price names no {} \"{}\"", tier.Economy.Tier,
                                       EnumToName(entry.Type), entry.P1));
    }
    if (engine::Image* icon = _icon.Get()) {
        engine::Ref<IconsSettings> icons = IconsSettings::Asset();
        // Tiers count from 1 and icons from 0, so tier 1 takes index 0. For tier 0 the cast wraps
        // to a huge index, which the Tier >= 1 test rejects; with three icons, tier 4 gives index
        // 3 and fails the size test.
        const size_t index = static_cast<size_t>(tier.Economy.Tier - 1);
        if (icons && tier.Economy.Tier >= 1 && index < icons->ActivationZonePowerUpIcons.size()) {
            icon->SetSprite(engine::AssetRef<engine::Sprite>(icons->ActivationZonePowerUpIcons[index]));
        } else {
            engine::Log::Error(fmt::format("Zone tier {} has no icon", tier.Economy.Tier));
        }
    }
    tier.IsEnoughResources.AddListener(
        Action<const bool&>::Bind<&ActivationZoneUpgradeItemView::OnEnoughChanged>(this), true);
    tier.IsLock.AddListener(Action<const bool&>::Bind<&ActivationZoneUpgradeItemView::OnLockChanged>(this), true);
    GetTransform().SetLocalScale({1, 1, 1});
    // A reused row may still carry the end state of an animation: PlayHideAnimation leaves this
    // group at alpha 0, PlayUnlockAnimation leaves the lock group at 0 and the padlock at y -80.
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(1);
    }
    if (engine::CanvasGroup* group = _lockCanvasGroup.Get()) {
        group->SetAlpha(1);
    }
    if (engine::Image* padlock = _lockImage.Get()) {
        padlock->GetTransform().SetLocalPosition({0, 0, 0});
        padlock->SetAlpha(1);
    }
}

void ActivationZoneUpgradeItemView::Unbind() {
    // The tier may already be gone; then there is nothing to unsubscribe from and only the
    // reference is reset. Otherwise each removal names the same method and object that Initialize
    // added.
    if (ActivationZoneUpgradeOrigin* origin = _origin.Get()) {
        origin->IsEnoughResources.RemoveListener(
            Action<const bool&>::Bind<&ActivationZoneUpgradeItemView::OnEnoughChanged>(this));
        origin->IsLock.RemoveListener(Action<const bool&>::Bind<&ActivationZoneUpgradeItemView::OnLockChanged>(this));
    }
    _origin.Reset();
}

void ActivationZoneUpgradeItemView::ClearPrices() {
    if (_resourcePool) {
        // Labels are deinitialised while the pool still lists them, before ReleaseAll takes them
        // back.
        for (ResourceCostWidget* label : _resourcePool->SpawnedList()) {
            label->Deinit();
        }
        _resourcePool->ReleaseAll();
    }
    if (_currencyPool) {
        for (CurrencyCostWidget* label : _currencyPool->SpawnedList()) {
            label->Deinit();
        }
        _currencyPool->ReleaseAll();
    }
}

size_t ActivationZoneUpgradeItemView::PriceLabelCount() const {
    // Two resource entries and one currency entry give 3; unit entries and entries that failed to
    // parse have no label and do not count.
    return (_resourcePool ? _resourcePool->SpawnedList().size() : 0) +
           (_currencyPool ? _currencyPool->SpawnedList().size() : 0);
}

void ActivationZoneUpgradeItemView::RefreshButton() {
    const ActivationZoneUpgradeOrigin* origin = _origin.Get();
    if (ExtendedButton* button = _button.Get()) {
        // Both conditions are read from the tier, because either handler may call this and knows
        // only its own value. An affordable but locked tier looks inactive, and so does a row
        // without a tier.
        button->SetIsActiveVisualState(origin && origin->IsEnoughResources.Value() && !origin->IsLock.Value());
    }
}

void ActivationZoneUpgradeItemView::OnEnoughChanged(const bool& /*enough*/) {
    RefreshButton();
}

void ActivationZoneUpgradeItemView::OnLockChanged(const bool& locked) {
    if (engine::SceneObject* lock = _lockState.Get()) {
        lock->SetActive(locked);
    }
    // The badge is the opposite of the lock, so the two are not shown together by this handler.
    if (engine::SceneObject* badge = _badgeNotifier.Get()) {
        badge->SetActive(!locked);
    }
    RefreshButton();
}

void ActivationZoneUpgradeItemView::OnBuy() {
    ActivationZoneUpgradeOrigin* origin = _origin.Get();
    // Affordability is tested again here, so the request does not depend on how the button looks.
    if (!origin || !origin->IsEnoughResources.Value()) {
        return;
    }
    EventRequestTryUpgradeZone request;
    request.Origin = origin;
    ViewEventBus::Publish(request);
}

void ActivationZoneUpgradeItemView::OnEnable() {
    // The flag keeps a repeated enable from adding a second listener, which would publish two
    // requests per click. A lambda cannot be named again for removal, so its id is kept.
    if (ExtendedButton* button = _button.Get(); button && !_listensToClicks) {
        _clickListener = button->OnClick.AddListener([this] { OnBuy(); });
        _listensToClicks = true;
    }
}

void ActivationZoneUpgradeItemView::OnDisable() {
    if (ExtendedButton* button = _button.Get(); button && _listensToClicks) {
        button->OnClick.RemoveListener(_clickListener);
    }
    // Cleared even when the button is gone, so that the next OnEnable can subscribe again.
    _listensToClicks = false;
}

void ActivationZoneUpgradeItemView::PlayHideAnimation() {
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) {
        return;
    }
    // The tween's lambdas outlive this call, so they hold a Ref and test it at each step instead
    // of keeping the raw pointer.
    engine::Ref<engine::CanvasGroup> ref(group);
    engine::Tweens::To([ref] { return ref ? ref->Alpha() : 0.0f; }, [ref](float a) { if (ref) { ref->SetAlpha(a); } },
                       0.0f, HideTime)
        .SetTarget(group)
        .SetUpdate(true);
}

void ActivationZoneUpgradeItemView::PlayUnlockAnimation() {
    engine::SceneObject* lock = _lockState.Get();
    engine::CanvasGroup* group = _lockCanvasGroup.Get();
    engine::Image* padlock = _lockImage.Get();
    // All three parts are needed; if one is missing the animation is skipped whole, before
    // anything is changed.
    if (!lock || !group || !padlock) {
        return;
    }
    // OnLockChanged(false) switches this object off, so it is switched on again for the fade.
    // Called before that change, the animation would be hidden as soon as the handler ran.
    lock->SetActive(true);
    group->SetAlpha(1);
    padlock->GetTransform().SetLocalPosition({0, 0, 0});
    engine::Ref<engine::CanvasGroup> groupRef(group);
    engine::Ref<engine::SceneObject> lockRef(lock);
    engine::Tweens::To([groupRef] { return groupRef ? groupRef->Alpha() : 0.0f; },
                       [groupRef](float a) { if (groupRef) { groupRef->SetAlpha(a); } }, 0.0f, UnlockTime)
        .SetTarget(group)
        .SetUpdate(true)
        .SetEase(engine::Ease::Linear)
        .OnComplete([lockRef] {
            // After the fade the object is switched off, which restores the state OnLockChanged
            // gives an unlocked tier.
            if (lockRef) {
                lockRef->SetActive(false);
            }
        });
    engine::Tweens::LocalMoveY(padlock->GetTransform(), -PadlockDrop, UnlockTime)
        .SetUpdate(true)
        .SetEase(engine::Ease::Linear);
}

void ActivationZoneUpgradeItemView::OnDestroy() {
    // The tier's listeners point at this row, so they have to be removed before it goes.
    Unbind();
    ClearPrices();
    AbstractBaseViewUI::OnDestroy();
}

void ActivationZoneUpgradeItemView::Fields(engine::FieldVisitor& visitor) {
    // Only the scene references are visited; the pools, the bound tier and the click listener are
    // made at run time.
    visitor.Field("_icon", _icon);
    visitor.Field("_resourceCostHolder", _resourceCostHolder);
    visitor.Field("_button", _button);
    visitor.Field("_badgeNotifier", _badgeNotifier);
    visitor.Field("_lockState", _lockState);
    visitor.Field("_canvasGroup", _canvasGroup);
    visitor.Field("_lockCanvasGroup", _lockCanvasGroup);
    visitor.Field("_lockImage", _lockImage);
}

}  // namespace game
