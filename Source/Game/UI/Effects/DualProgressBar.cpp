/*
 * Moves two fill layers towards one value. SetProgress reduces a pair of counts to a fraction for
 * SetProgress01, which replaces the running tweens with new ones, while SetInstant writes both
 * layers directly. Both setters kill the old tweens before they touch a fill, so that a layer has
 * one writer at a time.
 */
#include "Source/Game/UI/Effects/DualProgressBar.h"

#include "Engine/Core/Math/Mathf.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Tween/Tweens.h"

namespace game {

ZK_REGISTER_COMPONENT(DualProgressBar);

namespace {

engine::Tween FillTween(SlicedFilledImage& bar, float to, float duration, engine::Ease ease) {
    return engine::Tweens::To([&bar] { return bar.fillAmount(); }, [&bar](float v) { bar.setFillAmount(v); }, to,
                              duration)
        .SetEase(ease)
        .SetTarget(&bar);
}

}  // namespace

void DualProgressBar::SetProgress01(float value) {
    value = engine::Mathf::Clamp01(value);
    SlicedFilledImage* back = _backBar.Get();
    SlicedFilledImage* front = _frontBar.Get();
    if (!back || !front) {
        return;
    }
    // Both layers must have arrived. While the front still trails, a repeat of the same value
    // passes this test and restarts the tweens, the front's delay included.
    if (engine::Mathf::Approximately(value, back->fillAmount()) &&
        engine::Mathf::Approximately(value, front->fillAmount())) {
        return;
    }
    _backTween.Kill();
    _frontTween.Kill();
    // Compared with the fill shown now, not with the last target: from 0.8 down to 0.3 both layers
    // refill from 0, but a back layer at 0.5 on its way to 0.8 goes straight on to 0.6.
    if (value < back->fillAmount()) {
        back->setFillAmount(0);
        front->setFillAmount(0);
    }
    _backTween = FillTween(*back, value, _backDuration, _ease);
    // With the default values the back arrives after 0.15 seconds and the front after 0.05 + 0.25
    // = 0.3.
    _frontTween = FillTween(*front, value, _frontDuration, _ease).SetDelay(_frontDelay);
}

void DualProgressBar::SetProgress(int32_t current, int32_t max) {
    // The casts avoid integer division, which would make 3 of 4 come out as 0 instead of 0.75.
    float value = max > 0 ? engine::Mathf::Clamp01(static_cast<float>(current) / static_cast<float>(max)) : 0;
    SetProgress01(value);
}

void DualProgressBar::SetInstant(float value) {
    value = engine::Mathf::Clamp01(value);
    _backTween.Kill();
    _frontTween.Kill();
    if (SlicedFilledImage* back = _backBar.Get()) {
        back->setFillAmount(value);
    }
    if (SlicedFilledImage* front = _frontBar.Get()) {
        front->setFillAmount(value);
    }
}

void DualProgressBar::OnDisable() {
    // The layers keep the fill they had reached; enabling the bar again does not resume the
    // movement.
    _backTween.Kill();
    _frontTween.Kill();
}

void DualProgressBar::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_backBar", _backBar);
    visitor.Field("_frontBar", _frontBar);
    visitor.Field("_backDuration", _backDuration);
    visitor.Field("_frontDuration", _frontDuration);
    visitor.Field("_frontDelay", _frontDelay);
    visitor.Field("_ease", _ease);
}

}  // namespace game
