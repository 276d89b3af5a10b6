/*
 * Takes the power-up list at OnShow and deals it out to the authored cards at OnShowLate. The two
 * steps share _args, which derived popups also read. Card i belongs to entry i throughout.
 */
#include "Source/Game/UI/PowerUps/PowerUpLuckyChancePopupBase.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Game/UI/PopupTypeNames.h"

namespace game {

std::vector<PowerUpRewardWidget*> PowerUpLuckyChancePopupBase::Widgets() const {
    std::vector<PowerUpRewardWidget*> out;
    for (const auto& widget : _powerUps) {
        // Cards that are gone stay in the result as null, so an index here matches the one in
        // _powerUps and _args.
        out.push_back(widget.Get());
    }
    return out;
}

void PowerUpLuckyChancePopupBase::OnShow(const std::any& args) {
    AbstractPopupBase::OnShow(args);
    const auto* list = std::any_cast<std::vector<LogicRef<PowerUp>>>(&args);
    _args = list ? *list : std::vector<LogicRef<PowerUp>>{};
    if (!list) {
        engine::Log::Error(fmt::format("The {} was shown without its power-ups; it shows none", EnumToName(Type())),
                           this);
    } else if (_args.size() > _powerUps.size()) {
        engine::Log::Warning(fmt::format("The {} has {} cards for {} power-ups; the rest are not shown",
                                         EnumToName(Type()), _powerUps.size(), _args.size()),
                             this);
    }
}

void PowerUpLuckyChancePopupBase::OnShowLate() {
    AbstractPopupBase::OnShowLate();
    for (size_t i = 0; i < _powerUps.size(); ++i) {
        PowerUpRewardWidget* widget = _powerUps[i].Get();
        if (!widget) {
            continue;
        }
        // A power-up gone since the opening would leave an empty card.
        const bool shown = i < _args.size() && _args[i];
        if (i < _args.size() && !shown) {
            engine::Log::Warning(fmt::format("Power-up {} of the {} no longer exists; its card stays hidden", i,
                                             EnumToName(Type())),
                                 this);
        }
        if (!shown) {
            widget->GetSceneObject().SetActive(false);
            continue;
        }
        widget->Init(_args[i]);
        // The card is switched on before its animation is set up, and the glow comes last because
        // Init has already started one in the rarity's colour. With the default 0.05 s, card 3
        // starts to appear after 0.15 s.
        widget->GetSceneObject().SetActive(true);
        widget->AnimateShow(_appearDuration * static_cast<float>(i));
        widget->SetRarityGlowColor(_glowColor);
    }
}

void PowerUpLuckyChancePopupBase::Fields(engine::FieldVisitor& visitor) {
    AbstractPopupBase::Fields(visitor);
    visitor.Field("_powerUps", _powerUps);
    visitor.Field("_appearDuration", _appearDuration);
    visitor.Field("_glowColor", _glowColor);
}

}  // namespace game
