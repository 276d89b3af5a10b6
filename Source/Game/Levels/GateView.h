#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Source/Game/Battle/IDamageReceiver.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace game {

// The gate the player defends. Its health is LevelViewVars.GateHealth, which it shows and lowers; a hit can
// flash its sprites, and the hit that takes the health to 0 announces EventGateDestroyed once.
class GateView : public engine::Component, public IDamageReceiver {
public:
    static constexpr const char* TintProperty = "_StrongTintFade";

    engine::Transform* DamageReceiverTransform() const override;
    // The gate health's current value.
    float Health() const override;
    // Nothing once the health is 0 or less; otherwise lowers it, flashes when asked, and at 0 or less sets
    // it to exactly 0 and publishes EventGateDestroyed on the view bus.
    void ApplyDamage(float damage, bool triggerGetHit) override;

    // Each sprite's tint goes from 0 to 0.75 and back, 0.15 s each way, on game time.
    void ActivateHitEffect();
    // "0" at 0 or less, else the health without decimals, grouped as the current culture groups.
    void UpdateHealth(float health);

    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& visitor) override;

private:
    void OnGateHealthChanged(const float& health) { UpdateHealth(health); }

    engine::Ref<engine::TextLabel> _healthText;
    engine::Ref<engine::SceneObject> _damageReceiverTransform;
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;
    int32_t _tintPropertyId = 0;
    bool _listens = false;
};

}  // namespace game
