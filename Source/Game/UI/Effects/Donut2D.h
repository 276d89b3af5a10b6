#pragma once

#include <cstdint>

#include "Engine/Render2D/LineRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"

namespace game {

// A ring drawn by a line renderer: segments points on a circle about the line's origin, in its plane x-y and
// in the line's own space (world space when the line uses it). The ring closes only when the line loops.
class Donut2D : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> LineRenderer;

    static void MakeRing(engine::LineRenderer& line, float radius, int32_t segments);
    // With its own line and segment count.
    void MakeRing(float radius);
    int32_t Segments() const { return _segments; }
    float Radius() const { return _radius; }

    void Fields(engine::FieldVisitor& visitor) override;

private:
    float _radius = 1;
    int32_t _segments = 100;
};

}  // namespace game
