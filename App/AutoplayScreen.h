#pragma once

#include "Source/Game/DebugTools/Autoplay/AutoplayPlayer.h"

namespace app {

// The scripted player's finders for the game's own interface: the building cards of the HUD's strip and
// the offers of the power-up shop, as they stand in the loaded scenes.
game::AutoplayScreen InterfaceScreen();

}  // namespace app
