/*
 * Follows the AdsOffPurchased flag between OnEnable and OnDisable and sets the rect's bottom
 * offset to 0 on each notification.
 */
#include "Source/Game/UI/ScreenAdaptation/BannerResizer.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Source/Core/Action.h"
#include "Source/Game/Get.h"
#include "Source/Game/ViewVars.h"

namespace game {

ZK_REGISTER_COMPONENT(BannerResizer);

void BannerResizer::OnEnable() {
    Get::ViewVars().AdsOffPurchased.AddListener(Action<const bool&>::Bind<&BannerResizer::OnAdsOffChanged>(this), true);
}

void BannerResizer::OnDisable() {
    Get::ViewVars().AdsOffPurchased.RemoveListener(Action<const bool&>::Bind<&BannerResizer::OnAdsOffChanged>(this));
}

// The value is ignored, since both states lead to the same offset.
void BannerResizer::OnAdsOffChanged(const bool&) {
    UpdateView();
}

void BannerResizer::UpdateView() {
    // Without an assigned _root the component's own rect is used; the left offset is kept.
    engine::RectTransform* root = _root ? _root.Get() : GetRectTransform();
    if (root) {
        root->SetOffsetMin({root->OffsetMin().x, 0});
    }
}

void BannerResizer::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_root", _root);
}

}  // namespace game
