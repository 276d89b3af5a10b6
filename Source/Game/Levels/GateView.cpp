/*
 * Ties the gate on screen to the shared GateHealth variable. Start subscribes to it, so a change
 * reaches the label through OnGateHealthChanged and UpdateHealth, and ApplyDamage writes the
 * variable without touching the label itself. ApplyDamage can also start the tint flash on the
 * sprite renderers and publishes the destruction event. OnDestroy takes the subscription back.
 */
#include "Source/Game/Levels/GateView.h"

#include "Engine/Render2D/Material.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Events/EventGateDestroyed.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Utils/CultureInfo.h"
#include "Source/Utils/TextLabel.h"

namespace game {

ZK_REGISTER_COMPONENT(GateView);

namespace {

using HealthListener = Action<const float&>;

constexpr float FlashTint = 0.75f;
constexpr float FlashHalfDuration = 0.15f;

}  // namespace

engine::Transform* GateView::DamageReceiverTransform() const {
    engine::SceneObject* marker = _damageReceiverTransform.Get();
    return marker ? &marker->GetTransform() : nullptr;
}

float GateView::Health() const {
    return Get::LevelViewVars().GateHealth.Value();
}

void GateView::Start() {
    // Every sprite renderer already draws with its own material instance, so a flash tints this gate only.
    _tintPropertyId = engine::Material::PropertyId(TintProperty);
    Get::LevelViewVars().GateHealth.AddListener(HealthListener::Bind<&GateView::OnGateHealthChanged>(this),
                                                true);
    _listens = true;
}

void GateView::OnDestroy() {
    // Only Start sets the flag, so a gate destroyed before it started leaves LevelViewVars alone.
    // The removal has to name the same method and object as Start did.
    if (_listens) {
        Get::LevelViewVars().GateHealth.RemoveListener(
            HealthListener::Bind<&GateView::OnGateHealthChanged>(this));
        _listens = false;
    }
}

void GateView::UpdateHealth(float health) {
    if (TextLabel* label = _healthText.Get()) {
        label->Text = health <= 0 ? "0" : CultureInfo::Current().FormatNumber(health, 0);
    }
}

void GateView::ApplyDamage(float damage, bool triggerGetHit) {
    auto& gateHealth = Get::LevelViewVars().GateHealth;
    // Keeps destruction a single event: with the health at 0, later hits return before the flash
    // and the publish.
    if (gateHealth.Value() <= 0) {
        return;
    }
    gateHealth.SetValue(gateHealth.Value() - damage);
    if (triggerGetHit) {
        ActivateHitEffect();
    }
    // With 30 health and 50 damage the variable holds -20 for a moment and then 0; UpdateHealth
    // shows "0" for both. The event follows the reset, so its handlers read 0.
    if (gateHealth.Value() <= 0) {
        gateHealth.SetValue(0);
        ViewEventBus::Publish(EventGateDestroyed());
    }
}

void GateView::ActivateHitEffect() {
    // The id is still 0 when a hit comes before Start has run, so it is looked up here.
    const int32_t id = _tintPropertyId != 0 ? _tintPropertyId : engine::Material::PropertyId(TintProperty);
    for (const auto& rendererRef : _spriteRenderers) {
        engine::SpriteRenderer* renderer = rendererRef.Get();
        if (!renderer) {
            continue;
        }
        renderer->GetMaterial().SetFloat(id, 0);
        // The tween outlives this call, so its closures keep a Ref and test it each time instead
        // of holding the raw pointer.
        engine::Ref<engine::SpriteRenderer> target = rendererRef;
        engine::Tweens::To([target, id] { return target ? target->GetMaterial().GetFloat(id) : 0.0f; },
                           [target, id](float value) {
                               if (target) {
                                   target->GetMaterial().SetFloat(id, value);
                               }
                           },
                           FlashTint, FlashHalfDuration)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetUpdate(false)
            .SetTarget(renderer);
    }
}

void GateView::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_healthText", _healthText);
    visitor.Field("_damageReceiverTransform", _damageReceiverTransform);
    visitor.Field("_spriteRenderers", _spriteRenderers);
}

}  // namespace game
