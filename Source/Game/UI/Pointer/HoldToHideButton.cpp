/*
 * Swaps a button's look and hides another object for as long as the pointer is down, then puts
 * both back on release. OnPointerDown and OnPointerUp mirror each other, and both end in FadeTo,
 * which owns the single running fade in _fade.
 */
#include "Source/Game/UI/Pointer/HoldToHideButton.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Tween/Tweens.h"
#include "Source/Core/Extensions/VexelExtensions.h"

namespace game {

ZK_REGISTER_COMPONENT(HoldToHideButton);

void HoldToHideButton::OnEnable() {
    SetDefaultContent(true);
}

void HoldToHideButton::SetDefaultContent(bool defaultContent) {
    VexelExtensions::SetActiveSafe(_defaultContent.Get(), defaultContent);
    VexelExtensions::SetActiveSafe(_pressedContent.Get(), !defaultContent);
}

// Overwrites _imageAlphaVisible with the image's present alpha, so that value is changed on the
// image and not on this component.
void HoldToHideButton::OnValidate() {
    if (engine::Image* image = _imageToClear.Get()) {
        _imageAlphaVisible = image->GetColor().a;
    }
}

void HoldToHideButton::FadeTo(float alpha) {
    engine::Image* image = _imageToClear.Get();
    if (!image) {
        return;
    }
    // The old fade has to stop first, or two tweens would write the same alpha. The new one starts
    // from the alpha the image has now, so a release halfway through the fade turns back from
    // there without a jump.
    _fade.Kill();
    _fade = engine::Tweens::To([image] { return image->GetColor().a; }, [image](float a) { image->SetAlpha(a); }, alpha,
                               _alphaChangeDuration)
                .SetUpdate(true)
                .SetTarget(image);
}

void HoldToHideButton::OnPointerDown(engine::PointerEventData&) {
    if (!_isHideLogicAvailable) {
        return;
    }
    VexelExtensions::SetActiveSafe(_objectToHide.Get(), false);
    SetDefaultContent(false);
    FadeTo(_imageAlphaHide);
}

void HoldToHideButton::OnPointerUp(engine::PointerEventData&) {
    if (!_isHideLogicAvailable) {
        return;
    }
    VexelExtensions::SetActiveSafe(_objectToHide.Get(), true);
    SetDefaultContent(true);
    FadeTo(_imageAlphaVisible);
}

void HoldToHideButton::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_defaultContent", _defaultContent);
    visitor.Field("_pressedContent", _pressedContent);
    visitor.Field("_objectToHide", _objectToHide);
    visitor.Field("_imageToClear", _imageToClear);
    visitor.Field("_imageAlphaVisible", _imageAlphaVisible);
    visitor.Field("_imageAlphaHide", _imageAlphaHide);
    visitor.Field("_alphaChangeDuration", _alphaChangeDuration);
    visitor.Field("_isHideLogicAvailable", _isHideLogicAvailable);
}

}  // namespace game
