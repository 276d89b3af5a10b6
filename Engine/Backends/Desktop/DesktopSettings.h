#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Math/Color.h"

namespace engine::desktop {

// How the desktop backend looks, read from the resource "Settings/DesktopSettings":
//
//   {"FontPath": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
//    "Background": {"r": 0.1, "g": 0.12, "b": 0.14, "a": 1}}
//
// and the text sprite sheet from "Settings/TextSprites" ({"Sprites": ["Sprites/Text/Water", ...]}): the
// sprite of each glyph number that texts write as "<sprite=N>". A missing file or key keeps the default; a
// value of the wrong kind is logged and the default stays.
struct DesktopSettings {
    static constexpr const char* SettingsPath = "Settings/DesktopSettings";
    static constexpr const char* TextSpritesPath = "Settings/TextSprites";
    static constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // The font file texts are drawn with; a relative path counts from the resource root.
    std::string FontPath = DefaultFontPath;
    // What the window shows where nothing is drawn.
    Color Background{0.1f, 0.12f, 0.14f, 1};
    // Sprite resource paths by glyph number; an empty entry is no sprite.
    std::vector<std::string> TextSprites;

    static DesktopSettings Load();
};

}  // namespace engine::desktop
