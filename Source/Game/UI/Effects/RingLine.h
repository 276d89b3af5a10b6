#pragma once

#include <vector>

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Component.h"

namespace game {

// A line through points in its object's space, with a start and an end colour, as the ring effects draw
// it. A looping line closes back to its first point.
class RingLine : public engine::Component {
public:
    bool Loop = true;
    float Width = 0.1f;
    engine::Color StartColor = engine::Color::White();
    engine::Color EndColor = engine::Color::White();

    int PositionCount() const { return static_cast<int>(_positions.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    // Sets the first points from the list (all of them when the count matches).
    void SetPositions(const std::vector<engine::Vector3>& positions);
    engine::Vector3 GetPosition(int index) const;
    const std::vector<engine::Vector3>& Positions() const { return _positions; }

    void Fields(engine::FieldVisitor& visitor) override;

private:
    std::vector<engine::Vector3> _positions;
};

}  // namespace game
