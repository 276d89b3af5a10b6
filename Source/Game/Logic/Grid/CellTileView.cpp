/*
 * Turns a mask of neighbour bits into the on or off state of a cell's border objects. UpdateView
 * sets every one of them from the mask alone, so nothing lingers from an earlier call, and Fields
 * hands the same references to the field visitor.
 */
#include "Source/Game/Logic/Grid/CellTileView.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"

namespace game {

ZK_REGISTER_COMPONENT(CellTileView);

void CellTileView::SetObj(const engine::Ref<engine::SceneObject>& obj, bool active) {
    if (engine::SceneObject* o = obj.Get()) {
        o->SetActive(active);
    }
}

void CellTileView::UpdateView(int32_t mask) {
    const bool top = (mask & Top) != 0;
    const bool right = (mask & Right) != 0;
    const bool bottom = (mask & Bottom) != 0;
    const bool left = (mask & Left) != 0;
    const bool topLeft = (mask & TopLeft) != 0;
    const bool topRight = (mask & TopRight) != 0;
    const bool bottomRight = (mask & BottomRight) != 0;
    const bool bottomLeft = (mask & BottomLeft) != 0;

    SetObj(_topWall, !top);
    SetObj(_rightWall, !right);
    SetObj(_bottomWall, !bottom);
    SetObj(_leftWall, !left);

    // An outer corner needs both of its sides open. Mask 0, a cell with no neighbours, shows the
    // four walls and the four corners and nothing else.
    SetObj(_leftTopCorner, !top && !left);
    SetObj(_rightTopCorner, !top && !right);
    SetObj(_rightBottomCorner, !right && !bottom);
    SetObj(_leftBottomCorner, !bottom && !left);

    // At each corner, at most one of the outer corner, H, V and point is shown. Mask 2 (Right)
    // shows H at both right corners, the outer corners on the left, and every wall but the right
    // one.
    SetObj(_leftTopH, left && !top);
    SetObj(_leftTopV, top && !left);
    // The point depends on the diagonal bit, so a mask built without diagonals shows it wherever
    // two adjoining sides are set: mask 3 (Top and Right) shows the right top point, 35 (with
    // TopRight) hides it.
    SetObj(_leftTopPoint, left && top && !topLeft);
    SetObj(_rightTopH, right && !top);
    SetObj(_rightTopV, top && !right);
    SetObj(_rightTopPoint, right && top && !topRight);
    SetObj(_rightBottomH, right && !bottom);
    SetObj(_rightBottomV, bottom && !right);
    SetObj(_rightBottomPoint, right && bottom && !bottomRight);
    SetObj(_leftBottomH, left && !bottom);
    SetObj(_leftBottomV, bottom && !left);
    SetObj(_leftBottomPoint, left && bottom && !bottomLeft);
}

void CellTileView::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_topWall", _topWall);
    visitor.Field("_rightWall", _rightWall);
    visitor.Field("_bottomWall", _bottomWall);
    visitor.Field("_leftWall", _leftWall);
    visitor.Field("_leftTopCorner", _leftTopCorner);
    visitor.Field("_rightTopCorner", _rightTopCorner);
    visitor.Field("_rightBottomCorner", _rightBottomCorner);
    visitor.Field("_leftBottomCorner", _leftBottomCorner);
    visitor.Field("_leftTopH", _leftTopH);
    visitor.Field("_leftTopV", _leftTopV);
    visitor.Field("_rightTopH", _rightTopH);
    visitor.Field("_rightTopV", _rightTopV);
    visitor.Field("_rightBottomH", _rightBottomH);
    visitor.Field("_rightBottomV", _rightBottomV);
    visitor.Field("_leftBottomH", _leftBottomH);
    visitor.Field("_leftBottomV", _leftBottomV);
    visitor.Field("_leftTopPoint", _leftTopPoint);
    visitor.Field("_rightTopPoint", _rightTopPoint);
    visitor.Field("_rightBottomPoint", _rightBottomPoint);
    visitor.Field("_leftBottomPoint", _leftBottomPoint);
}

}  // namespace game
