/*
 * Turns ground positions into draw orders and gathers the scenery views below the level. The order
 * is measured from the two corner markers, whose positions are read on each call, so moving a
 * marker shifts later results.
 */
#include "Source/Game/Levels/LevelView.h"

#include <cmath>
#include <limits>

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Source/Game/Levels/DynamicOrderInLayerView.h"
#include "Source/Game/Levels/EnemySpawnPriorityBounds.h"
#include "Source/Game/Levels/GateView.h"
#include "Source/Game/Levels/SpawnBounds.h"
#include "Source/Game/Logic/Grid/GridView.h"
#include "Source/Game/Logic/Grid/HighlightZoneView.h"

namespace game {

ZK_REGISTER_COMPONENT(LevelView);

int32_t LevelView::GetOrderInLayerForTransform(const engine::Transform& node) const {
    const engine::SceneObject* bottomLeft = BottomLeftEdge.Get();
    const engine::SceneObject* topRight = TopRightEdge.Get();
    if (!bottomLeft || !topRight) {
        return 0;
    }
    const engine::Vector3 p = node.Position();
    // With the top right corner at z 10, the bottom left at x -5 and a node at x 3, z 4, this
    // gives (10 - 4) * 100 + 8 = 608. Doubles keep the sum precise before it is cut to an integer.
    const double order = (static_cast<double>(topRight->GetTransform().Position().z) - p.z) * 100.0 +
                         (static_cast<double>(p.x) - bottomLeft->GetTransform().Position().x);
    const double truncated = std::trunc(order);
    // The range test is negated so that NaN, which fails both comparisons, also takes this branch;
    // casting such a value to int32_t would be undefined.
    if (!(truncated >= std::numeric_limits<int32_t>::min() &&
          truncated <= std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(truncated);
}

void LevelView::CacheDynamicOrderInLayerViews() {
    // Emptied first, so running the step again replaces the list instead of doubling it.
    DynamicOrderInLayerViews.clear();
    for (DynamicOrderInLayerView* view : GetComponentsInChildren<DynamicOrderInLayerView>(true)) {
        DynamicOrderInLayerViews.emplace_back(view);
    }
}

void LevelView::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("Gate", Gate);
    visitor.Field("Grid", Grid);
    visitor.Field("HighlightZone", HighlightZone);
    visitor.Field("GateWanderBounds", GateWanderBounds);
    visitor.Field("EnemySpawnBounds", EnemySpawnBounds);
    visitor.Field("BottomLeftEdge", BottomLeftEdge);
    visitor.Field("TopRightEdge", TopRightEdge);
    visitor.Field("DynamicOrderInLayerViews", DynamicOrderInLayerViews);
}

}  // namespace game
