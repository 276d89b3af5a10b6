/*
 * Converts a pixel rectangle into anchors of the component's own panel, in Start from the device's
 * safe area and otherwise for whatever area a caller passes to ApplySafeArea.
 */
#include "Source/Game/UI/ScreenAdaptation/SafeAreaResizer.h"

#include "Engine/Input/Screen.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/RectTransform.h"

namespace game {

ZK_REGISTER_COMPONENT(SafeAreaResizer);

void SafeAreaResizer::Start() {
    ApplySafeArea(engine::Screen::SafeArea());
}

void SafeAreaResizer::ApplySafeArea(engine::Rect area) {
    auto* panel = dynamic_cast<engine::RectTransform*>(&GetTransform());
    // The panel is left as it is when the transform is not a RectTransform or the divider is 0,
    // which would break the divisions below.
    if (!panel || _bottomZoneDivider == 0) {
        return;
    }
    float w = static_cast<float>(engine::Screen::Width());
    float h = static_cast<float>(engine::Screen::Height());
    // Anchors are fractions of the screen. On 1125 x 2436 with the area {0, 132, 1125, 2202} and
    // divider 2, the bottom is 66 / 2436 = 0.027 and the top 2334 / 2436 = 0.958.
    panel->SetAnchorMin({area.x / _bottomZoneDivider / w, area.y / _bottomZoneDivider / h});
    panel->SetAnchorMax({(area.x + area.width) / w, (area.y + area.height) / h});
}

engine::Rect SafeAreaResizer::GetIphoneXSafeArea(bool portrait) {
    float x = portrait ? 0 : 132;
    float y = portrait ? 132 : 0;
    float width = 1125 - 2 * x;
    float height = 2436 - y - (portrait ? 102 : 63);
    return {x, y, width, height};
}

void SafeAreaResizer::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_bottomZoneDivider", _bottomZoneDivider);
}

}  // namespace game
