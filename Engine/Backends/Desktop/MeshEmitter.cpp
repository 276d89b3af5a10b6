/*
 * Builds flat local meshes and turns them into draw commands appended to the list. Both Plain and
 * Textured start with Place, which maps the vertices to the window and drops triangles that can't
 * be placed. Plain then bakes the material into the vertex colours, while Textured copies the
 * placed command into one to three passes whose blending adds up to the material's look. The order
 * of those passes matters, because the later ones add to what the first one drew.
 */
#include "Engine/Backends/Desktop/MeshEmitter.h"

#include <cmath>

#include "Engine/Core/Math/Mathf.h"

namespace engine::desktop {

namespace {

constexpr int EllipseSegments = 40;

Vector2 Lerp(const Rect& r, Vector2 t) {
    return {r.x + r.width * t.x, r.y + r.height * t.y};
}

}  // namespace

// Indices are offset by the vertices already present: a second quad in the mesh gets 4, 5, 6 and
// 6, 7, 4.
void LocalMesh::AddQuad(const std::array<Vertex, 4>& corners) {
    int first = static_cast<int>(Vertices.size());
    Vertices.insert(Vertices.end(), corners.begin(), corners.end());
    Indices.insert(Indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void LocalMesh::AddRectangle(const Rect& area, Color tint, const Rect& image) {
    AddQuad({Vertex{Lerp(area, {0, 0}), tint, Lerp(image, {0, 0})},
             Vertex{Lerp(area, {0, 1}), tint, Lerp(image, {0, 1})},
             Vertex{Lerp(area, {1, 1}), tint, Lerp(image, {1, 1})},
             Vertex{Lerp(area, {1, 0}), tint, Lerp(image, {1, 0})}});
}

// One centre and 40 rim points, so 41 vertices and 40 triangles.
void LocalMesh::AddEllipse(const Rect& area, Color tint, const Rect& image) {
    int centre = static_cast<int>(Vertices.size());
    Vertices.push_back({Lerp(area, {0.5f, 0.5f}), tint, Lerp(image, {0.5f, 0.5f})});
    for (int i = 0; i < EllipseSegments; ++i) {
        float angle = 2.0f * Mathf::Pi * static_cast<float>(i) / EllipseSegments;
        Vector2 t{0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)};
        Vertices.push_back({Lerp(area, t), tint, Lerp(image, t)});
    }
    for (int i = 0; i < EllipseSegments; ++i) {
        // The modulo closes the fan: the last triangle goes from rim point 39 back to rim point 0.
        Indices.insert(Indices.end(), {centre, centre + 1 + i, centre + 1 + (i + 1) % EllipseSegments});
    }
}

// Each vertex is placed once, however many triangles share it.
std::optional<DrawCommand> MeshEmitter::Place(const LocalMesh& mesh, const ToWindow& place,
                                              const std::optional<WindowRect>& clip,
                                              const std::string& source) const {
    DrawCommand command;
    command.Clip = clip;
    command.Source = source;
    std::vector<std::optional<Vector2>> placed;
    placed.reserve(mesh.Vertices.size());
    for (const LocalMesh::Vertex& v : mesh.Vertices) {
        placed.push_back(place(v.Position));
    }
    // New index of each mesh vertex, -1 until a kept triangle uses it. If corner 3 of a quad
    // doesn't place, triangle 0, 1, 2 stays, 2, 3, 0 goes, and only three vertices are copied.
    std::vector<int> remap(mesh.Vertices.size(), -1);
    // One or two indices left over at the end are ignored.
    for (size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
        bool valid = true;
        for (size_t k = 0; k < 3; ++k) {
            int index = mesh.Indices[i + k];
            // The sign and range tests must come before the lookup; a triangle with a bad index is
            // dropped like one that doesn't place.
            valid = valid && index >= 0 && static_cast<size_t>(index) < placed.size() &&
                    placed[static_cast<size_t>(index)].has_value();
        }
        if (!valid) {
            continue;
        }
        for (size_t k = 0; k < 3; ++k) {
            auto index = static_cast<size_t>(mesh.Indices[i + k]);
            if (remap[index] < 0) {
                remap[index] = static_cast<int>(command.Vertices.size());
                const LocalMesh::Vertex& v = mesh.Vertices[index];
                command.Vertices.push_back({*placed[index], v.Tint, v.ImagePixel});
            }
            command.Indices.push_back(remap[index]);
        }
    }
    if (command.Indices.empty()) {
        return std::nullopt;
    }
    return command;
}

void MeshEmitter::Plain(const LocalMesh& mesh, const ToWindow& place, const MaterialLook& look,
                        const std::optional<WindowRect>& clip, const std::string& source) {
    std::optional<DrawCommand> command = Place(mesh, place, clip, source);
    if (!command) {
        return;
    }
    for (DrawVertex& v : command->Vertices) {
        v.Tint = look.Apply(v.Tint);
    }
    _list.Commands.push_back(std::move(*command));
}

void MeshEmitter::Textured(const LocalMesh& mesh, const ToWindow& place, const std::string& image,
                           const MaterialLook& look, const std::optional<WindowRect>& clip,
                           const std::string& source) {
    std::optional<DrawCommand> placed = Place(mesh, place, clip, source);
    if (!placed) {
        return;
    }
    placed->Image = image;
    // Over alpha blending the three passes add up to
    //   (1 - f) * (s * image + (1 - s) * grey(image)) * tint + f * strong tint
    // with s the saturation and f the strong tint's share, all weighted by the drawn alpha.
    const float keep = 1 - look.StrongTint;
    auto pass = [&](ImageForm form, BlendMode blend, auto&& colour) {
        DrawCommand command = *placed;
        command.Form = form;
        command.Blend = blend;
        for (DrawVertex& v : command.Vertices) {
            Color c = v.Tint * look.Tint;
            // Alpha is set back to the tinted vertex's own, so the pass weight scales only the
            // colour.
            v.Tint = colour(c).WithAlpha(c.a);
        }
        _list.Commands.push_back(std::move(command));
    };
    // Emitted even when its weight is 0: its alpha blending is what covers the background before
    // the additive passes add their light.
    pass(ImageForm::AsIs, BlendMode::Alpha, [&](Color c) { return c * (look.Saturation * keep); });
    if (look.Saturation < 1) {
        pass(ImageForm::Grey, BlendMode::Additive, [&](Color c) { return c * ((1 - look.Saturation) * keep); });
    }
    if (look.StrongTint > 0) {
        pass(ImageForm::Silhouette, BlendMode::Additive,
             [&](Color) { return look.StrongTintColor * look.StrongTint; });
    }
}

}  // namespace engine::desktop
