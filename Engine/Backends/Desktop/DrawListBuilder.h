#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Engine/Backends/Desktop/DesktopSettings.h"
#include "Engine/Backends/Desktop/DrawList.h"
#include "Engine/Backends/Desktop/MeshEmitter.h"
#include "Engine/Backends/Desktop/ViewMapping.h"
#include "Engine/Core/Math/Vector2.h"
#include "Engine/Render2D/Sprite.h"
#include "Engine/Scene/Ref.h"

namespace engine {
class Graphic;
class Image;
class LineRenderer;
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace engine::desktop {

// Which image files can be drawn. The window's renderer answers from the files it could load; tests answer
// as they like.
class IImageCatalog {
public:
    virtual ~IImageCatalog() = default;
    // The image file, relative to the resource root. False also for a file that can't be loaded (the
    // catalog logs that once).
    virtual bool HasImage(const std::string& path) = 0;
};

// Turns what the engine holds into what the window draws, back to front:
//  1. the world through the main camera: the renderers in DrawOrder (sprites, lines), then the particle
//     systems, then interface graphics that stand in the world under no canvas (a world view's label);
//  2. the interface: world-space canvases (through their camera, else the main camera), then screen-space
//     canvases by sorting order; inside a canvas, depth first, a parent before its children.
// A sprite without an image (or whose image can't be loaded) draws as its shape in its colour, at its size.
// Main thread only; it keeps a little state between frames (particle ages, what it logged once).
class DrawListBuilder {
public:
    DrawListBuilder(IImageCatalog& images, DesktopSettings settings);

    // The frame as the window of that many drawable pixels shows it.
    DrawList Build(Vector2 windowSize);

    const DesktopSettings& Settings() const { return _settings; }

private:
    struct ParticleAge {
        double Start = 0;
        double StoppedAt = -1;
        bool Seen = false;
    };

    void DrawWorld(DrawList& list, const WorldView& view);
    void DrawSprite(MeshEmitter& out, const WorldView& view, SpriteRenderer& renderer);
    void DrawLine(MeshEmitter& out, const WorldView& view, LineRenderer& line);
    void DrawParticles(MeshEmitter& out, const WorldView& view);
    void DrawParticleSystem(MeshEmitter& out, const WorldView& view, ParticleSystem& system, double now);

    void DrawInterface(DrawList& list, const ScreenToWindow& screen, const WorldView& mainView);
    void DrawGraphic(DrawList& list, Graphic& graphic, const ToWindow& place,
                     const std::optional<WindowRect>& clip, const ScreenToWindow& screen);
    void DrawImage(MeshEmitter& out, Image& image, LocalMesh mesh, const ToWindow& place,
                   const std::optional<WindowRect>& clip);
    void DrawText(DrawList& list, TextLabel& label, Color tint, float alpha, const ToWindow& place,
                  const std::optional<WindowRect>& clip);
    // Draws the sprite (textured, or its shape) over the local rectangle whose image spans `uv` of it.
    void DrawSpriteInRect(MeshEmitter& out, const Sprite* sprite, const Rect& area, Rect uv, Color tint,
                          bool shapeMayBeRound, const ToWindow& place, const MaterialLook& look,
                          const std::optional<WindowRect>& clip, const std::string& source);

    // The sprite asset at the path, or nullptr (missing: logged once per path).
    Sprite* FindSprite(const std::string& path);
    bool Drawable(const Sprite* sprite);
    void LogOnce(const std::string& key, const std::string& message);

    IImageCatalog& _images;
    DesktopSettings _settings;
    std::map<std::string, Ref<Sprite>, std::less<>> _sprites;
    std::map<uint64_t, ParticleAge> _particles;
    std::set<std::string, std::less<>> _logged;
};

}  // namespace engine::desktop
