/*
 * Stores the points of a line and delivers them in world space. SetPositionCount must make room
 * before SetPosition can fill a point, as an index outside the count throws. WorldPositions
 * returns a new list, so changing it does not alter the line.
 */
#include "Engine/Render2D/LineRenderer.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/Transform.h"

namespace engine {

ZK_REGISTER_COMPONENT(LineRenderer);

void LineRenderer::SetPositionCount(int count) {
    // A negative count is taken as 0, because the cast to size_t would turn it into a huge size.
    // Growing from 2 to 4 keeps both points and adds two at zero; shrinking drops points from the
    // end.
    _positions.resize(count > 0 ? static_cast<size_t>(count) : 0u, Vector3::Zero());
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount()) {
        throw std::out_of_range(fmt::format("Line point {} is outside the {} points", index, PositionCount()));
    }
    _positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        throw std::out_of_range(fmt::format("Line point {} is outside the {} points", index, PositionCount()));
    }
    return _positions[static_cast<size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (UseWorldSpace) {
        return _positions;
    }
    std::vector<Vector3> out;
    out.reserve(_positions.size());
    const Transform& transform = GetTransform();
    for (const Vector3& p : _positions) {
        out.push_back(transform.TransformPoint(p));
    }
    return out;
}

void LineRenderer::Fields(FieldVisitor& visitor) {
    visitor.Field("Positions", _positions);
    visitor.Field("UseWorldSpace", UseWorldSpace);
    visitor.Field("Loop", Loop);
    visitor.Field("StartColor", StartColor);
    visitor.Field("EndColor", EndColor);
    visitor.Field("StartWidth", StartWidth);
    visitor.Field("EndWidth", EndWidth);
    Renderer::Fields(visitor);
}

}  // namespace engine
