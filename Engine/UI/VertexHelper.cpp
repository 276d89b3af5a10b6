/*
 * Collects vertices and triangle indices in two lists and copies them into a UiMesh, whose area
 * and bounds can then be measured. An index is a position in the vertex list counted since the
 * last Clear, which is why both lists are emptied together.
 */
#include "Engine/UI/VertexHelper.h"

#include <cmath>

namespace engine {

// Depth is ignored. Corners (0,0), (0,2), (3,2) give a cross product of -6 and so an area of 3;
// fabs makes the winding irrelevant. An index outside the vertex list makes at() throw.
float UiMesh::Area() const {
    double area = 0;
    // Written as i + 2 < size, so an empty list does not underflow and one or two leftover indices
    // are skipped.
    for (size_t i = 0; i + 2 < Indices.size(); i += 3) {
        Vector3 a = Vertices.at(static_cast<size_t>(Indices[i])).Position;
        Vector3 b = Vertices.at(static_cast<size_t>(Indices[i + 1])).Position;
        Vector3 c = Vertices.at(static_cast<size_t>(Indices[i + 2])).Position;
        double cross = (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
        area += std::fabs(cross) / 2;
    }
    return static_cast<float>(area);
}

Rect UiMesh::Bounds() const {
    if (Vertices.empty()) {
        return {};
    }
    // Starting from a real vertex keeps the origin out of the bounds of a mesh that lies away from
    // it.
    Vector2 min = Vertices[0].Position.XY();
    Vector2 max = min;
    for (const UIVertex& v : Vertices) {
        min = Vector2::Min(min, v.Position.XY());
        max = Vector2::Max(max, v.Position.XY());
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

void CutToFill(Vector2& min, Vector2& max, Vector2& uvMin, Vector2& uvMax, int axis, bool fromHigh, float fill) {
    // Both sizes are taken before an edge moves. From 10 to 110 with fill 0.25, the low end keeps
    // 10 to 35 and the high end 85 to 110.
    float size = max[axis] - min[axis];
    float uvSize = uvMax[axis] - uvMin[axis];
    if (fromHigh) {
        min[axis] = max[axis] - size * fill;
        uvMin[axis] = uvMax[axis] - uvSize * fill;
    } else {
        max[axis] = min[axis] + size * fill;
        uvMax[axis] = uvMin[axis] + uvSize * fill;
    }
}

void VertexHelper::Clear() {
    _vertices.clear();
    _indices.clear();
}

void VertexHelper::AddVert(Vector3 position, Color color, Vector2 uv0) {
    _vertices.push_back({position, color, uv0});
}

void VertexHelper::AddVert(const UIVertex& vertex) {
    _vertices.push_back(vertex);
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    _indices.push_back(a);
    _indices.push_back(b);
    _indices.push_back(c);
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    // Read before the corners are added: with 4 vertices present the triangles are 4,5,6 and
    // 6,7,4, sharing the diagonal.
    int first = CurrentVertCount();
    for (const UIVertex& v : quad) {
        AddVert(v);
    }
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void VertexHelper::FillMesh(UiMesh& mesh) const {
    mesh.Vertices = _vertices;
    mesh.Indices = _indices;
}

}  // namespace engine
