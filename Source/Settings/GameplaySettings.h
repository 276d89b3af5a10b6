#pragma once

#include <string>

#include "Engine/Tween/Ease.h"
#include "Source/Core/Settings/SettingsScriptableObject.h"

namespace game {

// Gameplay tuning that is not in the economy tables.
class GameplaySettings : public SettingsScriptableObject<GameplaySettings> {
public:
    static constexpr const char* MenuEntry = "Settings/GameplaySettings";

    // The tutorial module whose completion counts as the start tutorial passed.
    std::string StartModule;
    // The camera's move to a stage, and the level HUD's bottom panel with it.
    float BattleCameraMoveDuration = 0.2f;
    engine::Ease BattleCameraMoveEase = engine::Ease::Linear;

    void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace game
