/*
 * Reads a material's colour properties into a small value and applies them to plain colours on the
 * CPU. Of starts from neutral defaults and overwrites only what the material has, so a null
 * material changes nothing. Apply then tints, desaturates and pushes towards the strong tint, in
 * that order.
 */
#include "Engine/Backends/Desktop/MaterialLook.h"

#include <cmath>

#include "Engine/Core/Math/Mathf.h"
#include "Engine/Render2D/Material.h"

namespace engine::desktop {

namespace {

// Infinity takes the fallback as NaN does, while a finite 1.7 is clamped to 1.
float Share(float value, float fallback) {
    return std::isfinite(value) ? Mathf::Clamp01(value) : fallback;
}

}  // namespace

MaterialLook MaterialLook::Of(const Material* material) {
    MaterialLook look;
    if (!material) {
        return look;
    }
    static const int32_t color = Material::PropertyId("_Color");
    static const int32_t saturation = Material::PropertyId("_Saturation");
    static const int32_t strongTint = Material::PropertyId("_StrongTintFade");
    static const int32_t strongTintColor = Material::PropertyId("_StrongTintColor");
    if (material->HasColor(color)) {
        look.Tint = material->GetColor(color);
    }
    if (material->HasFloat(saturation)) {
        look.Saturation = Share(material->GetFloat(saturation), 1);
    }
    if (material->HasFloat(strongTint)) {
        look.StrongTint = Share(material->GetFloat(strongTint), 0);
    }
    if (material->HasColor(strongTintColor)) {
        look.StrongTintColor = material->GetColor(strongTintColor);
    }
    return look;
}

// The strong tint comes last, so neither Tint nor Saturation alters its colour. With a white Tint,
// Saturation 0 and StrongTint 0.5 towards white, red's channels become 0.2126, then about 0.606.
Color MaterialLook::Apply(Color color) const {
    Color c = color * Tint;
    float grey = Luminance(c);
    Color saturated = Color::LerpUnclamped(Color{grey, grey, grey, c.a}, c, Saturation);
    Color tinted = Color::LerpUnclamped(saturated, StrongTintColor.WithAlpha(c.a), StrongTint);
    return tinted.WithAlpha(c.a);
}

float Luminance(Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

}  // namespace engine::desktop
