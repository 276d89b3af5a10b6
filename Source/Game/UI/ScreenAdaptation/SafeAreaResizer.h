#pragma once

#include "Engine/Core/Math/Rect.h"
#include "Engine/Scene/Component.h"

namespace game {

// Fits its panel into the device's safe area when it starts. The left and bottom insets count only in part
// (divided by _bottomZoneDivider), the right and top insets in full.
class SafeAreaResizer : public engine::Component {
public:
    // A rectangle in screen pixels.
    void ApplySafeArea(engine::Rect area);
    // A fixed test rectangle of a 1125 x 2436 screen with a notch.
    static engine::Rect GetIphoneXSafeArea(bool portrait);

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;

private:
    float _bottomZoneDivider = 2;
};

}  // namespace game
