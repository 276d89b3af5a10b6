#pragma once

#include <cstdint>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

// The border tiles of one cell of a multi-cell footprint: walls on the sides without a neighbour, outer
// corners, the ends of edges that run on into a neighbour, and the inner points where two neighbours meet
// without the diagonal one. Every tile is optional.
class CellTileView : public engine::Component {
public:
    // Neighbour bits: the footprint also has the cell in that direction.
    static constexpr int32_t Top = 1;
    static constexpr int32_t Right = 2;
    static constexpr int32_t Bottom = 4;
    static constexpr int32_t Left = 8;
    static constexpr int32_t TopLeft = 16;
    static constexpr int32_t TopRight = 32;
    static constexpr int32_t BottomRight = 64;
    static constexpr int32_t BottomLeft = 128;

    void UpdateView(int32_t mask);
    // Sets the object active only when it is assigned.
    static void SetObj(const engine::Ref<engine::SceneObject>& obj, bool active);

    void Fields(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::SceneObject> _topWall;
    engine::Ref<engine::SceneObject> _rightWall;
    engine::Ref<engine::SceneObject> _bottomWall;
    engine::Ref<engine::SceneObject> _leftWall;
    engine::Ref<engine::SceneObject> _leftTopCorner;
    engine::Ref<engine::SceneObject> _rightTopCorner;
    engine::Ref<engine::SceneObject> _rightBottomCorner;
    engine::Ref<engine::SceneObject> _leftBottomCorner;
    engine::Ref<engine::SceneObject> _leftTopH;
    engine::Ref<engine::SceneObject> _leftTopV;
    engine::Ref<engine::SceneObject> _rightTopH;
    engine::Ref<engine::SceneObject> _rightTopV;
    engine::Ref<engine::SceneObject> _rightBottomH;
    engine::Ref<engine::SceneObject> _rightBottomV;
    engine::Ref<engine::SceneObject> _leftBottomH;
    engine::Ref<engine::SceneObject> _leftBottomV;
    engine::Ref<engine::SceneObject> _leftTopPoint;
    engine::Ref<engine::SceneObject> _rightTopPoint;
    engine::Ref<engine::SceneObject> _rightBottomPoint;
    engine::Ref<engine::SceneObject> _leftBottomPoint;
};

}  // namespace game
