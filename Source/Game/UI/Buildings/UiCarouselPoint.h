#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Tween/Tween.h"
#include "Source/Core/Event.h"
#include "Source/Core/Pools/AbstractBaseViewUI.h"

namespace engine {
class Image;
}

namespace game {

// One page point of a carousel ("Prefabs/UI/CarouselPoint"); its click is wired to OnPointerClick in the
// template.
class UiCarouselPoint : public AbstractBaseViewUI {
public:
    static constexpr float ColorTime = 1.0f;

    Event<UiCarouselPoint*> OnClick;

    // Tweens the image to the active or the disabled colour.
    void SetState(bool isActiveState);
    void OnPointerClick() { OnClick.Invoke(this); }

    void Fields(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::Image> _image;
    engine::Color _activeColor = engine::Color::White();
    engine::Color _disableColor{1, 1, 1, 0.4f};
    engine::Tween _colorTween;
};

}  // namespace game
