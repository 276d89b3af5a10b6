/*
 * Presents one activation zone tier with its price, icon, lock and buy button. Initialize binds
 * the view to a tier and listens to its two observable values, whose handlers refresh the lock,
 * the badge and the button's look. A click only publishes a request on the event bus; the purchase
 * is decided elsewhere. Unbind has to run before the tier is replaced or the view destroyed, since
 * the tier holds listeners that point at this view.
 */
#include "Source/Game/UI/PowerUps/ActivationZoneUpgradeItemView.h"

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Get.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneUpgradeOrigin.h"
#include "Source/Game/Logic/ActivationZone/EventRequestTryUpgradeZone.h"
#include "Source/Serialization/EnumNames.h"
#include "Source/Settings/IconsSettings.h"
#include "Source/Settings/SettingsLinker.h"
#include "Source/Utils/FontUtils.h"

namespace game {

ZK_REGISTER_COMPONENT(ActivationZoneUpgradeItemView);

namespace {

// The price entry's label text; empty for an entry that is no resource or currency (or names none).
std::string PriceText(const BuildingResourceData& entry) {
    // Stays at -1 when the name matches no enumerator, so that case and a negative icon id both
    // end in the logged error below.
    int glyph = -1;
    if (entry.Type == BuildingProductionType::Resource) {
        if (auto type = EnumFromName<ResourceType>(entry.P1)) {
            glyph = FontUtils::GetIconIdForResource(*type);
        }
    } else if (entry.Type == BuildingProductionType::Currency) {
        if (auto type = EnumFromName<CurrencyType>(entry.P1)) {
            glyph = FontUtils::GetIconIdForCurrency(*type);
        }
    } else {
        return {};
    }
    if (glyph < 0) {
        engine::Log::Error("An activation zone tier's price names no such kind: " + entry.P1);
        return {};
    }
    // An amount of 50 with glyph 3 gives the number 50, a space and the sprite tag numbered 3.
    return std::to_string(entry.Amount) + " <sprite=" + std::to_string(glyph) + ">";
}

}  // namespace

void ActivationZoneUpgradeItemView::Initialize(const std::any& data) {
    AbstractBaseViewUI::Initialize(data);
    // Must run while _origin still names the previous tier, because the listeners are removed
    // through it. Otherwise a reused view would keep reacting to its old tier.
    Unbind();
    // The pointer form of any_cast gives null for any other content instead of throwing. The view
    // then stays unbound with its price labels hidden.
    const auto* origin = std::any_cast<LogicRef<ActivationZoneUpgradeOrigin>>(&data);
    _origin = origin ? *origin : LogicRef<ActivationZoneUpgradeOrigin>();
    // Labels are hidden first, so a tier with fewer prices than the last one shows no leftovers.
    for (const auto& label : _priceLabels) {
        if (label) {
            label->GetSceneObject().SetActive(false);
        }
    }
    ActivationZoneUpgradeOrigin* tier = _origin.Get();
    if (!tier) {
        return;
    }
    size_t next = 0;
    for (const BuildingResourceData& entry : tier->Economy.Price) {
        std::string text = PriceText(entry);
        // An entry without text takes up no label: if the second of three is unusable, the first
        // and third fill labels 0 and 1. Entries beyond the last label are dropped.
        if (text.empty() || next >= _priceLabels.size()) {
            continue;
        }
        if (engine::TextLabel* label = _priceLabels[next++].Get()) {
            label->SetText(std::move(text));
            label->GetSceneObject().SetActive(true);
        }
    }
    if (engine::Image* icon = _icon.Get()) {
        engine::Ref<IconsSettings> icons = Get::Settings().IconsSettings();
        // Tiers count from 1, so tier 1 uses icon 0. Tier 0 would give -1, which is rejected
        // before the cast to an unsigned type could turn it into a huge index.
        const int32_t index = tier->Economy.Tier - 1;
        if (icons && index >= 0 && static_cast<size_t>(index) < icons->ActivationZonePowerUpIcons.size()) {
            icon->SetSprite(engine::AssetRef<engine::Sprite>(icons->ActivationZonePowerUpIcons[static_cast<size_t>(index)]));
        } else {
            engine::Log::Error("No activation zone icon for tier " + std::to_string(tier->Economy.Tier));
            icon->SetSprite({});
        }
    }
    // The handlers read the tier through _origin, which is why it is set before they are attached.
    tier->IsEnoughResources.AddListener(
        Action<const bool&>::Bind<&ActivationZoneUpgradeItemView::OnEnoughChanged>(this), true);
    tier->IsLock.AddListener(Action<const bool&>::Bind<&ActivationZoneUpgradeItemView::OnLockChanged>(this), true);
    // An earlier unlock animation may have left the lock faded and moved down. The sequence is
    // stopped first, so it cannot overwrite the values restored here.
    _sequence.Kill();
    GetTransform().SetLocalScale({1, 1, 1});
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(1);
    }
    if (_lockCanvasGroup) {
        _lockCanvasGroup->SetAlpha(1);
    }
    if (_lockImage) {
        _lockImage->GetTransform().SetLocalPosition({0, 0, 0});
        _lockImage->SetAlpha(1);
    }
}

// Clears _origin after removing the listeners, so a second call does nothing.
void ActivationZoneUpgradeItemView::Unbind() {
    if (ActivationZoneUpgradeOrigin* tier = _origin.Get()) {
        tier->IsEnoughResources.RemoveListener(
            Action<const bool&>::Bind<&ActivationZoneUpgradeItemView::OnEnoughChanged>(this));
        tier->IsLock.RemoveListener(Action<const bool&>::Bind<&ActivationZoneUpgradeItemView::OnLockChanged>(this));
    }
    _origin = {};
}

void ActivationZoneUpgradeItemView::OnEnoughChanged(const bool& /*enough*/) {
    UpdateButton();
}

void ActivationZoneUpgradeItemView::OnLockChanged(const bool& locked) {
    if (_lockState) {
        _lockState->SetActive(locked);
    }
    if (_badgeNotifier) {
        _badgeNotifier->SetActive(!locked);
    }
    UpdateButton();
}

// Reads both values afresh, so either handler can call it in any order. It changes only the
// button's look; the click itself is handled in OnBuy.
void ActivationZoneUpgradeItemView::UpdateButton() {
    ActivationZoneUpgradeOrigin* tier = _origin.Get();
    if (ExtendedButton* button = _button.Get(); button && tier) {
        button->SetIsActiveVisualState(tier->IsEnoughResources.Value() && !tier->IsLock.Value());
    }
}

void ActivationZoneUpgradeItemView::OnBuy() {
    ActivationZoneUpgradeOrigin* tier = _origin.Get();
    // Checked at the moment of the click, when the amounts may differ from those at Initialize.
    if (!tier || !tier->IsEnoughResources.Value()) {
        return;
    }
    EventRequestTryUpgradeZone request;
    request.Origin = _origin;
    ViewEventBus::Publish(request);
}

void ActivationZoneUpgradeItemView::PlayHideAnimation() {
    if (!_canvasGroup) {
        return;
    }
    // The tween may outlive the group, so the callback holds a Ref and checks it. The fade starts
    // from the current alpha, which avoids a jump, and has this view as its target so that
    // OnDestroy can stop it.
    engine::Ref<engine::CanvasGroup> group = _canvasGroup;
    engine::Tweens::Value(group->Alpha(), 0, 0.3f, [group](float a) {
        if (engine::CanvasGroup* g = group.Get()) {
            g->SetAlpha(a);
        }
    }).SetUpdate(true).SetTarget(this);
}

void ActivationZoneUpgradeItemView::PlayUnlockAnimation() {
    if (!_lockState) {
        return;
    }
    _lockState->SetActive(true);
    // A repeated call stops the running sequence, so two of them never move the same lock.
    _sequence.Kill();
    _sequence = engine::Tweens::Sequence();
    if (_lockCanvasGroup) {
        _lockCanvasGroup->SetAlpha(1);
        engine::Ref<engine::CanvasGroup> group = _lockCanvasGroup;
        // Joined with the move below, so the lock fades from 1 to 0 while its image slides to -80
        // in the same second.
        _sequence.Join(engine::Tweens::Value(1, 0, 1.0f, [group](float a) {
            if (engine::CanvasGroup* g = group.Get()) {
                g->SetAlpha(a);
            }
        }));
    }
    if (_lockImage) {
        _lockImage->GetTransform().SetLocalPosition({0, 0, 0});
        _sequence.Join(engine::Tweens::LocalMoveY(_lockImage->GetTransform(), -80, 1.0f).SetEase(engine::Ease::Linear));
    }
    engine::Ref<engine::SceneObject> lock = _lockState;
    // Appended, not joined: the lock is switched off only after the fade and the move have ended.
    _sequence.AppendCallback([lock] {
        if (engine::SceneObject* o = lock.Get()) {
            o->SetActive(false);
        }
    });
    _sequence.SetUpdate(true);
}

void ActivationZoneUpgradeItemView::OnEnable() {
    if (ExtendedButton* button = _button.Get()) {
        // The returned id is kept because a lambda cannot be compared; OnDisable needs it to
        // remove this listener. Without the removal, each new enabling would add another request
        // to every click.
        _clickListener = button->OnClick.AddListener([this] { OnBuy(); });
    }
}

void ActivationZoneUpgradeItemView::OnDisable() {
    if (ExtendedButton* button = _button.Get()) {
        button->OnClick.RemoveListener(_clickListener);
    }
    _clickListener = 0;
}

void ActivationZoneUpgradeItemView::OnDestroy() {
    // The tier may live longer than this view, so its listeners go first. The sequence and the
    // hide fade are stopped separately, because only the fade carries this view as its target.
    Unbind();
    _sequence.Kill();
    engine::Tweens::Kill(this);
    AbstractBaseViewUI::OnDestroy();
}

void ActivationZoneUpgradeItemView::Fields(engine::FieldVisitor& visitor) {
    AbstractBaseViewUI::Fields(visitor);
    visitor.Field("_icon", _icon);
    visitor.Field("_button", _button);
    visitor.Field("_badgeNotifier", _badgeNotifier);
    visitor.Field("_lockState", _lockState);
    visitor.Field("_canvasGroup", _canvasGroup);
    visitor.Field("_lockCanvasGroup", _lockCanvasGroup);
    visitor.Field("_lockImage", _lockImage);
    visitor.Field("_priceLabels", _priceLabels);
}

}  // namespace game
