/*
 * Stores the line's points and edits them within a count that SetPositionCount must set before
 * SetPositions fills it.
 */
#include "Source/Game/UI/Effects/RingLine.h"

#include <algorithm>

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"

namespace game {

ZK_REGISTER_COMPONENT(RingLine);

void RingLine::SetPositionCount(int count) {
    _positions.resize(static_cast<size_t>(std::max(count, 0)));
}

// Does not resize: with a count of 3, five points give their first three, and two points leave the
// third as it was.
void RingLine::SetPositions(const std::vector<engine::Vector3>& positions) {
    size_t n = std::min(positions.size(), _positions.size());
    std::copy_n(positions.begin(), n, _positions.begin());
}

// An index out of range gives a default vector.
engine::Vector3 RingLine::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? _positions[static_cast<size_t>(index)] : engine::Vector3{};
}

void RingLine::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("Loop", Loop);
    visitor.Field("Width", Width);
    visitor.Field("StartColor", StartColor);
    visitor.Field("EndColor", EndColor);
}

}  // namespace game
