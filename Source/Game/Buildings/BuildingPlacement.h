#pragma once

namespace game {

class Building;
class Cell;

// Puts a building on its cell as the placement and the level resume both do: the building follows the
// cell's zone state, takes the cell, joins LevelViewVars.BuildingsOnLevel (its end takes it out and frees
// the cell), shows fully under the cell's view, and EventBuildingConstructed is published.
void PutBuildingOnCell(Building& building, Cell& cell);

}  // namespace game
