#pragma once

#include <array>
#include <vector>

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Rect.h"
#include "Engine/Core/Math/Vector2.h"
#include "Engine/Core/Math/Vector3.h"

namespace engine {

// One corner of an interface triangle: where it lies in the graphic's local space, its colour and its
// texture coordinates.
struct UIVertex {
    Vector3 Position;
    engine::Color Color = Color::White();
    Vector2 Uv0;
};

// The triangles a graphic draws: pure geometry, in the graphic's local space.
struct UiMesh {
    std::vector<UIVertex> Vertices;
    // Three per triangle, counter-clockwise or clockwise as built.
    std::vector<int> Indices;

    bool Empty() const { return Indices.empty(); }
    int TriangleCount() const { return static_cast<int>(Indices.size() / 3); }
    // The area the triangles cover (overlaps counted twice), in local units squared.
    float Area() const;
    // The bounds of the vertices; an empty rect when there are none.
    Rect Bounds() const;
};

// Cuts a quad and its texture coordinates to the share `fill` of it along an axis (0: x, 1: y), keeping the
// low end, or the high end when fromHigh.
void CutToFill(Vector2& min, Vector2& max, Vector2& uvMin, Vector2& uvMax, int axis, bool fromHigh, float fill);

// Builds a mesh vertex by vertex, as graphics do when they are rebuilt.
class VertexHelper {
public:
    void Clear();
    int CurrentVertCount() const { return static_cast<int>(_vertices.size()); }
    int CurrentIndexCount() const { return static_cast<int>(_indices.size()); }

    void AddVert(Vector3 position, Color color, Vector2 uv0);
    void AddVert(const UIVertex& vertex);
    void AddTriangle(int a, int b, int c);
    // Four corners in order (bottom left, top left, top right, bottom right): two triangles.
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);

    const std::vector<UIVertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    void FillMesh(UiMesh& mesh) const;

private:
    std::vector<UIVertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
