/*
 * Computes evenly spaced points on a circle and hands them to a line renderer, either one given by
 * the caller or the component's own.
 */
#include "Source/Game/UI/Effects/Donut2D.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"

namespace game {

ZK_REGISTER_COMPONENT(Donut2D);

void Donut2D::MakeRing(engine::LineRenderer& line, float radius, int32_t segments) {
    // A negative count becomes 0, which keeps the cast to size_t below from turning it into a huge
    // reserve, and the line then gets no points.
    segments = std::max(segments, 0);
    std::vector<engine::Vector3> points;
    points.reserve(static_cast<size_t>(segments));
    for (int32_t i = 0; i < segments; ++i) {
        // The first point is not repeated at the end: 4 segments give 0, 90, 180 and 270 degrees.
        double a = 2 * 3.14159265358979323846 * i / segments;
        points.push_back({static_cast<float>(std::cos(a) * radius), static_cast<float>(std::sin(a) * radius), 0});
    }
    line.SetPositions(std::move(points));
}

void Donut2D::MakeRing(float radius) {
    if (engine::LineRenderer* line = LineRenderer.Get()) {
        MakeRing(*line, radius, _segments);
    }
}

void Donut2D::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("LineRenderer", LineRenderer);
    visitor.Field("_radius", _radius);
    visitor.Field("_segments", _segments);
}

}  // namespace game
