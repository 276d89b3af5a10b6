#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Backends/Desktop/DrawList.h"
#include "Engine/Backends/Desktop/MaterialLook.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Rect.h"
#include "Engine/Core/Math/Vector2.h"

namespace engine::desktop {

// Triangles in a thing's own flat space, before they are placed in the window.
struct LocalMesh {
    struct Vertex {
        Vector2 Position;
        Color Tint = Color::White();
        // Where it samples its image, in image pixels from the lower left corner.
        Vector2 ImagePixel;
    };
    std::vector<Vertex> Vertices;
    std::vector<int> Indices;

    // A quad from four corners (bottom left, top left, top right, bottom right), two triangles.
    void AddQuad(const std::array<Vertex, 4>& corners);
    // An ellipse inscribed in the rectangle, as a fan; the image spans the rectangle as `image` says.
    void AddEllipse(const Rect& area, Color tint, const Rect& image);
    void AddRectangle(const Rect& area, Color tint, const Rect& image);
};

// Places a local point in the window; nullopt when it can't be (behind the camera).
using ToWindow = std::function<std::optional<Vector2>(Vector2)>;

// Turns local meshes into draw commands.
class MeshEmitter {
public:
    explicit MeshEmitter(DrawList& list) : _list(list) {}

    // Plain colours, as the material draws them. Triangles with a corner that does not place are dropped.
    void Plain(const LocalMesh& mesh, const ToWindow& place, const MaterialLook& look,
               const std::optional<WindowRect>& clip, const std::string& source);
    // Sampling the image, tinted by the vertex colours and the material: the image as it is, then (only
    // when the material asks for it) its grey copy and its silhouette added over it.
    void Textured(const LocalMesh& mesh, const ToWindow& place, const std::string& image,
                  const MaterialLook& look, const std::optional<WindowRect>& clip, const std::string& source);

private:
    // The placed command, or nullopt when no triangle placed.
    std::optional<DrawCommand> Place(const LocalMesh& mesh, const ToWindow& place,
                                     const std::optional<WindowRect>& clip, const std::string& source) const;

    DrawList& _list;
};

}  // namespace engine::desktop
