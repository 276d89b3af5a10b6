#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Navigation/NavigationGrid.h"
#include "Engine/Scene/Component.h"

namespace engine {

// The level's walkable surface, authored in the level template as an occupancy grid of fine cells in the
// battlefield plane. The corner of its first cell (least x, least z) stands at the object's position; the
// surface lies in the plane of the object's height (y = 0 on the battlefield). Its object's rotation and
// scale play no part.
//
// Rows holds one text per row of cells, from the far edge (largest z) to the near edge (least z), so that the
// text reads as the battlefield looks from above: each character is a cell along x, '.' walkable and '#'
// blocked. The surface is where an agent's centre may stand, so blocked shapes are drawn grown by the agents'
// radius, as for any surface baked for agents.
//
// The surface is read when it switches on, and again by Rebuild after its fields change. The surface that
// switched on last is the one navigation uses; a level has one.
class WalkableSurface : public Component {
public:
    float CellSize = 0.25f;
    std::vector<std::string> Rows;
    // How far a point off the surface may lie from it and still be snapped onto it (path ends, jumps).
    float SnapDistance = 2.0f;

    void Fields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

    // Reads the fields and the object's position again.
    void Rebuild();
    // Null until the surface has been read, or when its fields are unusable (logged).
    const std::shared_ptr<const NavigationGrid>& Grid() const { return _grid; }

private:
    std::shared_ptr<const NavigationGrid> _grid;
};

}  // namespace engine
