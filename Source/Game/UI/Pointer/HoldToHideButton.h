#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Image.h"

namespace game {

// Hides an object while it is held down (and shows its pressed content, fading an image), on real time.
class HoldToHideButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    void SetDefaultContent(bool defaultContent);
    void SetHideLogicAvailable(bool available) { _isHideLogicAvailable = available; }
    // Authoring: the visible alpha is the image's own.
    void OnValidate();

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDestroy() override { _fade.Kill(); }

private:
    void FadeTo(float alpha);

    engine::Ref<engine::SceneObject> _defaultContent;
    engine::Ref<engine::SceneObject> _pressedContent;
    engine::Ref<engine::SceneObject> _objectToHide;
    engine::Ref<engine::Image> _imageToClear;
    float _imageAlphaVisible = 1;
    float _imageAlphaHide = 0.25f;
    float _alphaChangeDuration = 0.25f;
    bool _isHideLogicAvailable = true;
    engine::Tween _fade;
};

}  // namespace game
