#pragma once

#include <cstdint>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"
#include "Source/Game/UI/Widgets/SlicedFilledImage.h"

namespace game {

// A progress bar of two layers: the back one follows a new value quickly and the front one trails it a
// moment later. A lower value restarts both from empty. Its tweens run on game time.
class DualProgressBar : public engine::Component {
public:
    // Clamped to [0, 1].
    void SetProgress01(float value);
    // current / max, or 0 when max is not above 0.
    void SetProgress(int32_t current, int32_t max);
    void SetInstant(float value);

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnDisable() override;

private:
    engine::Ref<SlicedFilledImage> _backBar;
    engine::Ref<SlicedFilledImage> _frontBar;
    float _backDuration = 0.15f;
    float _frontDuration = 0.25f;
    float _frontDelay = 0.05f;
    engine::Ease _ease = engine::Ease::OutQuad;
    engine::Tween _backTween;
    engine::Tween _frontTween;
};

}  // namespace game
