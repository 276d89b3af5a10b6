#pragma once

#include <vector>

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Render2D/Renderer.h"

namespace engine {

// A line through points, in world space or in its object's space, coloured from its start colour to its end
// colour and widened from its start width to its end width; closed back to the first point when it loops.
class LineRenderer : public Renderer {
public:
    bool UseWorldSpace = true;
    bool Loop = false;
    Color StartColor = Color::White();
    Color EndColor = Color::White();
    float StartWidth = 0.1f;
    float EndWidth = 0.1f;

    int PositionCount() const { return static_cast<int>(_positions.size()); }
    // Grows with points at the origin or drops the last points; a negative count counts as 0.
    void SetPositionCount(int count);
    // Throws std::out_of_range for an index outside [0, PositionCount).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    // Replaces every point (the count becomes the list's).
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
    const std::vector<Vector3>& GetPositions() const { return _positions; }
    // The points in world space (those in the object's space turned by its transform).
    std::vector<Vector3> WorldPositions() const;

    // Both widths.
    void SetWidth(float width) {
        StartWidth = width;
        EndWidth = width;
    }

    void Fields(FieldVisitor& visitor) override;

private:
    std::vector<Vector3> _positions;
};

}  // namespace engine
