/*
 * Passes the start module and the battle camera's move duration and ease to the visitor by name.
 */
#include "Source/Settings/GameplaySettings.h"

#include "Engine/Scene/FieldVisitor.h"

namespace game {

void GameplaySettings::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("StartModule", StartModule);
    visitor.Field("BattleCameraMoveDuration", BattleCameraMoveDuration);
    visitor.Field("BattleCameraMoveEase", BattleCameraMoveEase);
}

}  // namespace game
