#pragma once

#include <filesystem>

#include "Content/ContentScenes.h"
#include "Content/LevelRoadWiring.h"
#include "Engine/Application/Application.h"
#include "Engine/Resources/Resources.h"
#include "Source/Game/GameEntry.h"

namespace zktest {

// Boots the running game on its shipped content, wired as the executable wires it.
inline void BootShippedGame(engine::Application& app) {
    engine::Resources::SetRoot(std::filesystem::path(ZK_SOURCE_DIR) / "Resources");
    content::RegisterScenes();
    content::InstallLevelRoad();
    game::InstallGameEntry();
    app.Boot("Loading");
}

}  // namespace zktest
