#pragma once

#include <cstdint>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Source/Game/UI/Effects/RingLine.h"

namespace game {

// A ring drawn by a line: segments points on a circle about the line's origin, in its plane x-y. The ring
// closes only when the line loops.
class Donut2D : public engine::Component {
public:
    engine::Ref<RingLine> LineRenderer;

    static void MakeRing(RingLine& line, float radius, int32_t segments);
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
