/*
 * Shows the piece that matches a neighbour mask and hides the others. The first UpdateView copies
 * the piece references into a lookup keyed by mask, so the fields must be filled before that call;
 * later changes to them don't reach the lookup.
 */
#include "Source/Game/Logic/Grid/HighlightZoneCellView.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"

namespace game {

ZK_REGISTER_COMPONENT(HighlightZoneCellView);

// A key adds 1 for a top neighbour, 2 for right, 4 for bottom and 8 for left: 3 is top plus right,
// which the left bottom corner fits.
void HighlightZoneCellView::BuildLookup() {
    // The piece named for the side that has no neighbour: a cell with only its top neighbour is a bottom end.
    _objectLookup = {
        {0, _center},          {1, _bottom},           {2, _left},          {4, _top},
        {8, _right},           {3, _leftBottomCorner}, {6, _leftTopCorner}, {9, _rightBottomCorner},
        {12, _rightTopCorner},
    };
}

void HighlightZoneCellView::UpdateView(int32_t mask) {
    _mask = mask;
    if (_objectLookup.empty()) {
        BuildLookup();
    }
    // The fallback changes only the parameter, so Mask() still reports what was passed in: 5 shows
    // the centre but reads as 5.
    if (!_objectLookup.contains(mask)) {
        mask = 0;
    }
    for (const auto& [key, object] : _objectLookup) {
        if (engine::SceneObject* o = object.Get()) {
            o->SetActive(key == mask);
        }
    }
}

void HighlightZoneCellView::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("CellIndex", CellIndex);
    visitor.Field("_center", _center);
    visitor.Field("_top", _top);
    visitor.Field("_right", _right);
    visitor.Field("_bottom", _bottom);
    visitor.Field("_left", _left);
    visitor.Field("_leftTopCorner", _leftTopCorner);
    visitor.Field("_rightTopCorner", _rightTopCorner);
    visitor.Field("_rightBottomCorner", _rightBottomCorner);
    visitor.Field("_leftBottomCorner", _leftBottomCorner);
}

}  // namespace game
