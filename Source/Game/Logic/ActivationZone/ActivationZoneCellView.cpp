/*
 * Forwards a cell's mask to the tile view it references, does nothing when that reference yields
 * none, and lists the reference after the base class's fields.
 */
#include "Source/Game/Logic/ActivationZone/ActivationZoneCellView.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"

namespace game {

ZK_REGISTER_COMPONENT(ActivationZoneCellView);

void ActivationZoneCellView::UpdateView(int32_t mask) {
    if (CellTileView* tiles = _cellTileView.Get()) {
        tiles->UpdateView(mask);
    }
}

void ActivationZoneCellView::Fields(engine::FieldVisitor& visitor) {
    CellView::Fields(visitor);
    visitor.Field("_cellTileView", _cellTileView);
}

}  // namespace game
