/*
 * Ties a cell to its view and releases it again.
 */
#include "Source/Game/Logic/Grid/Cell.h"

#include "Source/Game/Logic/Grid/GridCellView.h"

namespace game {

// Set the origin first: the view is bound to whatever ViewOrigin holds now.
void Cell::SetCurrentView(GridCellView* view) {
    CurrentView = view;
    if (view) {
        view->SetOrigin(ViewOrigin.get());
    }
}

void Cell::Deinit() {
    if (GridCellView* view = CurrentView.Get()) {
        view->Deinit();
    }
}

}  // namespace game
