/*
 * Picks a random enemy position by turning a priority, counted from 1, into an index of the area
 * list and asking that area for a point. When no area is found there, the error is logged and
 * Fallback supplies the point instead, so a wave still gets a position.
 */
#include "Source/Game/Levels/EnemySpawnPriorityBounds.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Levels/LevelView.h"

namespace game {

ZK_REGISTER_COMPONENT(EnemySpawnPriorityBounds);

engine::Vector3 EnemySpawnPriorityBounds::GetRandomEnemySpawnPosition(int32_t priorityIndex) const {
    const auto count = static_cast<int32_t>(_enemySpawnBounds.size());
    // Priority 1 is the first area; below it the first too, above the count the last.
    const int32_t index = count > 0 ? std::clamp(priorityIndex, 1, count) - 1 : -1;
    // With three areas, priority 0 or 1 gives index 0, 2 gives 1 and 7 gives 2. An empty list
    // gives -1 without calling std::clamp, whose upper bound must not lie below its lower one.
    const SpawnBounds* bounds = index >= 0 ? _enemySpawnBounds[static_cast<size_t>(index)].Get() : nullptr;
    if (bounds) {
        return bounds->GetRandomPositionInside();
    }
    // One flag serves both messages: after the first error, a different missing area is not logged
    // either.
    if (!_reported) {
        engine::Log::Error(count == 0
                               ? fmt::format("'{}' has no enemy spawn area; enemies are placed in front of "
                                             "the gate",
                                             GetSceneObject().Name())
                               : fmt::format("The enemy spawn area {} of '{}' is missing; enemies are "
                                             "placed in front of the gate",
                                             index + 1, GetSceneObject().Name()));
        _reported = true;
    }
    return Fallback();
}

engine::Vector3 EnemySpawnPriorityBounds::Fallback() const {
    const LevelView* level = Get::LevelViewVars().LevelView.Get();
    if (const SpawnBounds* gateSide = level ? level->GateWanderBounds.Get() : nullptr) {
        return gateSide->GetRandomPositionInside();
    }
    return GetTransform().Position();
}

void EnemySpawnPriorityBounds::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_enemySpawnBounds", _enemySpawnBounds);
}

}  // namespace game
