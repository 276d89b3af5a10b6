#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Core/Event.h"
#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Game/UI/PowerUps/PowerUpIcon.h"

namespace game {

class PowerUp;

// A selectable power-up card of the lucky-chance popups: its rarity glow pulses, the flame burns on
// Legendary cards, a click chooses it.
class PowerUpRewardWidget : public engine::Component {
public:
    // Raised by a click, with the card's power-up.
    Event<PowerUp*> OnSelect;

    void Init(LogicRef<PowerUp> powerUp);
    // The glow goes from 0.3 alpha to the colour's own and back, every 2 s of real time.
    void SetRarityGlowColor(engine::Color color);
    void AnimateShow(float delay);
    void AnimateNotSelect();
    void OnClicked();

    engine::SceneObject* MythicFlame() const { return _mythicFlame.Get(); }
    engine::Image* RarityGlow() const { return _rarityGlow.Get(); }
    engine::Button* ClickButton() const { return _clickButton.Get(); }

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _rarityGlow;
    engine::Ref<engine::Button> _clickButton;
    engine::Ref<PowerUpIcon> _iconWidget;
    engine::Ref<engine::TextLabel> _descriptionText;
    engine::Ref<engine::SceneObject> _mythicFlame;
    engine::Ref<engine::Image> _blackScreenImage;
    engine::Ref<engine::Animator> _animator;
    LogicRef<PowerUp> _powerUp;
    engine::Sequence _sequence;
    engine::Tween _glow;
    int _clickListener = 0;
};

}  // namespace game
