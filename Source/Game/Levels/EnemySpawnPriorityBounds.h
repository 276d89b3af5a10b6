#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Source/Game/Levels/SpawnBounds.h"

namespace game {

// The enemy spawn areas of a level by priority: the first serves priority 1, the second priority 2, and so
// on.
class EnemySpawnPriorityBounds : public engine::Component {
public:
    // A random point in the area of that priority: below 1 the first area, above the count the last. With
    // no area (a template error, logged once) a point in front of the level's gate, or the areas' own
    // position when the level has none.
    engine::Vector3 GetRandomEnemySpawnPosition(int32_t priorityIndex) const;

    const std::vector<engine::Ref<SpawnBounds>>& Bounds() const { return _enemySpawnBounds; }

    void Fields(engine::FieldVisitor& visitor) override;

private:
    engine::Vector3 Fallback() const;

    std::vector<engine::Ref<SpawnBounds>> _enemySpawnBounds;
    // A wave asks once per enemy: a missing area is said once.
    mutable bool _reported = false;
};

}  // namespace game
