#pragma once

namespace content {

// Registers the game's scenes with the scene manager.
void RegisterScenes();

}  // namespace content
