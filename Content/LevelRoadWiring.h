#pragma once

namespace content {

// Connects the level road to the game's battlefield, buildings, power-ups and HUD (what the road's stages
// can't include themselves), and the unit buildings to the heroes. Once per run, after the statics' reset.
void InstallLevelRoad();

}  // namespace content
