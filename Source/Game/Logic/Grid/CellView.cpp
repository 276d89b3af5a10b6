/*
 * Hands the cell's index to the field visitor.
 */
#include "Source/Game/Logic/Grid/CellView.h"

#include "Engine/Scene/FieldVisitor.h"

namespace game {

void CellView::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("CellIndex", CellIndex);
}

}  // namespace game
