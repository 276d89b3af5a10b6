#pragma once

namespace game {

// Makes the engine start the game after the first scene has loaded: the service locator's start-up.
void InstallGameEntry();

}  // namespace game
