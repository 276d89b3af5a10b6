#pragma once

#include "Engine/Core/Math/Color.h"

namespace engine {
class Material;
}

namespace engine::desktop {

// What a sprite material does to the colours it draws, read from its properties:
//   "_Color" (colour): multiplies the colour (the material's tint), white when absent;
//   "_Saturation" (float): 1 full colour, 0 grey (luminance), 1 when absent;
//   "_StrongTintFade" (float): how far the colour is pushed towards "_StrongTintColor" (white when absent),
//   0 when absent (a hit flash).
struct MaterialLook {
    Color Tint = Color::White();
    float Saturation = 1;
    float StrongTint = 0;
    Color StrongTintColor = Color::White();

    // Values outside [0, 1] (and values that are not numbers) are brought into it.
    static MaterialLook Of(const Material* material);

    // A plain colour as the material draws it (alpha is the colour's times the tint's).
    Color Apply(Color color) const;
};

// Luminance of a colour (Rec. 709 weights).
float Luminance(Color c);

}  // namespace engine::desktop
