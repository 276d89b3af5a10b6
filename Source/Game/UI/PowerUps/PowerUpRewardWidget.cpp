/*
 * Drives one power-up card: its content, its pulsing glow, its appearance and its reaction to a
 * choice. Init fills the card and starts the glow, AnimateShow brings it in, and a click reports
 * the power-up through OnSelect. _sequence holds the show or the not-selected animation, never
 * both, and _glow runs beside it. OnDisable stops both and restores the resting look, so the card
 * can be used again.
 */
#include "Source/Game/UI/PowerUps/PowerUpRewardWidget.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Source/Audio/AudioConstants.h"
#include "Source/Audio/AudioHandler.h"
#include "Source/Game/Get.h"
#include "Source/Game/Logic/PowerUps/PowerUp.h"
#include "Source/Settings/ColorSettings.h"
#include "Source/Settings/SettingsLinker.h"
#include "Source/Utils/LocalizationUtils.h"

namespace game {

ZK_REGISTER_COMPONENT(PowerUpRewardWidget);

void PowerUpRewardWidget::Init(LogicRef<PowerUp> powerUp) {
    if (engine::Button* button = _clickButton.Get()) {
        // OnClicked and AnimateNotSelect both switch the button off, so a reused card has to be
        // made clickable again here.
        button->SetInteractable(true);
    }
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetEnabled(true);
    }
    _powerUp = std::move(powerUp);
    PowerUp* shown = _powerUp.Get();
    if (!shown) {
        return;
    }
    if (_iconWidget) {
        _iconWidget->Init(*shown);
    }
    const PowerUpLevelEconomy* row = shown->LevelEconomy();
    // Without an economy row the card counts as Common for its glow colour and shows no flame.
    const RarityType rarity = row ? row->RarityType : RarityType::Common;
    // The flame belongs to Legendary cards; Mythic ones have none.
    if (engine::SceneObject* flame = _mythicFlame.Get()) {
        flame->SetActive(row && rarity == RarityType::Legendary);
    }
    if (_descriptionText) {
        Get::LocalizationUtils().SetLocalizeText(_descriptionText, shown->GetPowerUpDescription());
    }
    engine::Color glow{0, 0, 0, 0};
    if (engine::Ref<ColorSettings> colors = Get::Settings().ColorSettings()) {
        for (const RarityColorData& data : colors->RarityColor) {
            // The first entry for the rarity wins; later duplicates are ignored.
            if (data.RarityType == rarity) {
                glow = data.GlowColor;
                break;
            }
        }
    }
    SetRarityGlowColor(glow);
}

void PowerUpRewardWidget::SetRarityGlowColor(engine::Color color) {
    // The old tween loops forever, so without this two tweens would write to the same image. It
    // also lets a caller replace the colour Init chose.
    _glow.Kill();
    engine::Image* image = _rarityGlow.Get();
    if (!image) {
        return;
    }
    // Only the alpha differs between start and target, so the glow pulses without changing hue.
    // For a target alpha of 1 it rises from 0.3 to 1 in 2 s, passing 0.65 after 1 s, and falls
    // back in the next 2 s.
    image->SetColor(color.WithAlpha(0.3f));
    engine::Ref<engine::Image> ref(image);
    _glow = engine::Tweens::To([ref] { return ref ? ref->GetColor() : engine::Color{}; },
                               [ref](engine::Color c) {
                                   if (engine::Image* i = ref.Get()) {
                                       i->SetColor(c);
                                   }
                               },
                               color, 2.0f)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetUpdate(true);
}

void PowerUpRewardWidget::OnEnable() {
    if (engine::Button* button = _clickButton.Get()) {
        // The lambda captures this, so OnDisable has to remove the listener.
        _clickListener = button->OnClick.AddListener([this] { OnClicked(); });
    }
    if (engine::Image* black = _blackScreenImage.Get()) {
        black->SetColor({0, 0, 0, 0});
        black->GetSceneObject().SetActive(false);
    }
}

void PowerUpRewardWidget::OnDisable() {
    if (engine::Button* button = _clickButton.Get()) {
        button->OnClick.RemoveListener(_clickListener);
    }
    _clickListener = 0;
    // Killed before the values below are restored, so no tween can overwrite them. A show cut off
    // halfway would otherwise leave the card partly transparent, small and with its animator off,
    // as the callback that turns it on never ran.
    _sequence.Kill();
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(1);
    }
    GetTransform().SetLocalScale({1, 1, 1});
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetEnabled(true);
    }
    // OnEnable does not start the glow again; that takes Init or SetRarityGlowColor.
    _glow.Kill();
}

void PowerUpRewardWidget::OnClicked() {
    if (engine::Button* button = _clickButton.Get()) {
        // Switched off before listeners are told, so a second click can't select the card again
        // until Init.
        button->SetInteractable(false);
    }
    if (AudioHandler* handler = AudioHandler::Instance()) {
        handler->Play(AudioConstants::Powerup_Select);
    }
    // Listeners get null if the power-up no longer exists.
    OnSelect.Invoke(_powerUp.Get());
}

void PowerUpRewardWidget::AnimateShow(float delay) {
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (group) {
        // Alpha and scale drop to zero at once, not when the tweens start, so the card stays
        // invisible during its delay.
        group->SetAlpha(0);
    }
    GetTransform().SetLocalScale({0, 0, 0});
    if (engine::Animator* animator = _animator.Get()) {
        // The animator stays off while the tweens control the card; the callback at the end of the
        // sequence turns it on again.
        animator->SetEnabled(false);
    }
    _sequence.Kill();
    _sequence = engine::Tweens::Sequence();
    _sequence.AppendInterval(delay);
    if (group) {
        engine::Ref<engine::CanvasGroup> ref(group);
        _sequence.Append(engine::Tweens::Value(0, 1, 0.25f, [ref](float a) {
            if (engine::CanvasGroup* g = ref.Get()) {
                g->SetAlpha(a);
            }
        }));
    }
    // Join runs the scaling alongside the fade. With a delay of 0.15 s both start at 0.15 s and
    // end at 0.40 s; OutBack carries the scale a little past 1 before it settles.
    _sequence.Join(engine::Tweens::Scale(GetTransform(), 1.0f, 0.25f).SetEase(engine::Ease::OutBack));
    engine::Ref<engine::Animator> animator = _animator;
    _sequence.AppendCallback([animator] {
        if (engine::Animator* a = animator.Get()) {
            a->SetEnabled(true);
        }
    });
    _sequence.SetUpdate(true);
}

void PowerUpRewardWidget::AnimateNotSelect() {
    if (engine::Button* button = _clickButton.Get()) {
        button->SetInteractable(false);
    }
    if (engine::Animator* animator = _animator.Get()) {
        // Nothing in this animation turns the animator back on; Init or OnDisable does.
        animator->SetEnabled(false);
    }
    _sequence.Kill();
    _sequence = engine::Tweens::Sequence();
    if (engine::Image* black = _blackScreenImage.Get()) {
        // Made transparent before it is switched on, so the overlay can't flash at an earlier
        // darkness.
        black->SetColor({0, 0, 0, 0});
        black->GetSceneObject().SetActive(true);
    }
    // Both steps are measured from this one reading: a card at scale 1 grows to 1.05 in 0.07 s,
    // then shrinks to 0.9, not 0.945, in 0.13 s.
    const engine::Vector3 scale = GetTransform().LocalScale();
    _sequence.Append(engine::Tweens::Scale(GetTransform(), scale * 1.05f, 0.07f).SetEase(engine::Ease::OutQuad));
    _sequence.Append(engine::Tweens::Scale(GetTransform(), scale * 0.9f, 0.13f).SetEase(engine::Ease::InQuad));
    if (engine::Image* black = _blackScreenImage.Get()) {
        engine::Ref<engine::Image> ref(black);
        // Joined to the shrink and equally long, so the card darkens to 0.4 while it gets smaller,
        // not during the first swell.
        _sequence.Join(engine::Tweens::Value(0, 0.4f, 0.13f, [ref](float a) {
                           if (engine::Image* i = ref.Get()) {
                               i->SetAlpha(a);
                           }
                       }).SetEase(engine::Ease::InQuad));
    }
    _sequence.SetUpdate(true);
}

// Visits the references to other scene parts; the power-up, the tweens and the listener handle are
// runtime state and are left out.
void PowerUpRewardWidget::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_canvasGroup", _canvasGroup);
    visitor.Field("_rarityGlow", _rarityGlow);
    visitor.Field("_clickButton", _clickButton);
    visitor.Field("_iconWidget", _iconWidget);
    visitor.Field("_descriptionText", _descriptionText);
    visitor.Field("_mythicFlame", _mythicFlame);
    visitor.Field("_blackScreenImage", _blackScreenImage);
    visitor.Field("_animator", _animator);
}

}  // namespace game
