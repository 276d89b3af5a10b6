/*
 * Plays a reward as two parallel effects: Spray throws pooled icons one by one at the target,
 * while a real-time tween counts the balance label from the old value to the new one.
 * AnimateReward starts both. The component must have been enabled before that call, as OnEnable
 * creates the icon pool Spray draws from.
 */
#include "Source/Game/UI/Effects/WaveCompleteAnimation.h"

#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Tween/Tweens.h"
#include "Source/Core/Extensions/VexelExtensions.h"
#include "Source/Utils/StringUtils.h"

namespace game {

ZK_REGISTER_COMPONENT(WaveCompleteAnimation);

void WaveCompleteAnimation::OnEnable() {
    VexelExtensions::SetActiveSafe(_balancePanel.Get(), false);
    // Made once and kept across later enables.
    if (!_flyIconEffectPool) {
        _flyIconEffectPool.emplace(_iconsHolder.Get(), FlyIconPath);
    }
}

void WaveCompleteAnimation::OnDisable() {
    if (_flyIconEffectPool) {
        _flyIconEffectPool->ReleaseAll();
    }
}

void WaveCompleteAnimation::ShowBalance(int64_t value) {
    if (engine::TextLabel* text = _balanceText.Get()) {
        text->SetText(StringUtils::GetStandardNumberWithSpaces(value));
    }
}

void WaveCompleteAnimation::AnimateReward(int64_t current, int32_t add) {
    _current = current;
    _add = add;
    VexelExtensions::ReactivateSafe(_balancePanel.Get());
    StartRoutine(Spray());
    // Keeps the old balance on the label during the tween's delay; with the default fields the
    // count starts after 0.75 s and ends at 1.5 s.
    ShowBalance(_current);
    engine::Ref<WaveCompleteAnimation> self(this);
    _balanceTween.Kill();
    _balanceTween = engine::Tweens::Value(0, 1, _balanceUpdateDuration, [self](float t) {
                        // With _current 100 and _add 5, the halfway step gives 102.5 and shows
                        // 102; at t = 1 the label shows 105.
                        if (WaveCompleteAnimation* w = self.Get()) {
                            // Single precision, cut toward zero.
                            float value = static_cast<float>(w->_add) * t + static_cast<float>(w->_current);
                            w->ShowBalance(static_cast<int64_t>(std::trunc(value)));
                        }
                    })
                        .SetDelay(_balanceUpdateDelay)
                        .SetEase(engine::Ease::Linear)
                        .SetUpdate(true)
                        .SetTarget(this);
}

engine::Routine WaveCompleteAnimation::Spray() {
    // _count is 0 unless the template's fields set it, and then no icon is thrown.
    for (int32_t i = 0; i < _count; ++i) {
        FlyIconEffect* icon = nullptr;
        try {
            icon = _flyIconEffectPool->GetView();
        } catch (const std::exception& e) {
            // A failed icon ends the spray, while the balance count runs on regardless.
            engine::Log::Error(fmt::format("No fly icon could be made: {}", e.what()));
            co_return;
        }
        // Each axis is drawn on its own, so the start points fill a square: with a radius of 200 a
        // corner lies about 283 units from the centre.
        float x = engine::Random::Range(-_spreadRadius, _spreadRadius);
        float y = engine::Random::Range(-_spreadRadius, _spreadRadius);
        icon->SetLocalPosition({x, y, 0});
        icon->GetSceneObject().SetSiblingIndex(0);
        engine::Ref<WaveCompleteAnimation> self(this);
        icon->Animate(_flyTarget, [self, icon] {
            if (WaveCompleteAnimation* w = self.Get(); w && w->_flyIconEffectPool) {
                w->_flyIconEffectPool->ReleaseView(icon);
            }
        });
        co_await engine::WaitForSeconds{_delay};
    }
}

void WaveCompleteAnimation::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_balancePanel", _balancePanel);
    visitor.Field("_balanceText", _balanceText);
    visitor.Field("_balanceUpdateDelay", _balanceUpdateDelay);
    visitor.Field("_balanceUpdateDuration", _balanceUpdateDuration);
    visitor.Field("_iconsHolder", _iconsHolder);
    visitor.Field("_flyTarget", _flyTarget);
    visitor.Field("_spreadRadius", _spreadRadius);
    visitor.Field("_count", _count);
    visitor.Field("_delay", _delay);
}

}  // namespace game
