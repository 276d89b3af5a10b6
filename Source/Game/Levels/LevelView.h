#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class DynamicOrderInLayerView;
class GateView;
class GridView;
class HighlightZoneView;
class SpawnBounds;
class EnemySpawnPriorityBounds;
class IDamageReceiver;

// The root component of a level template ("Prefabs/Levels/Level_{0}"): the level's anchor in the scene. It
// holds the gate, the grid and its zone highlight, the areas where heroes and enemies are placed and the two
// corner markers from which draw orders and the camera's band are taken. It keeps no game state: that lives
// in LevelViewVars, which also holds the one live level view.
class LevelView : public engine::Component {
public:
    engine::Ref<GateView> Gate;
    engine::Ref<GridView> Grid;
    engine::Ref<HighlightZoneView> HighlightZone;
    // In front of the gate: where resumed heroes are placed and idle heroes wander.
    engine::Ref<SpawnBounds> GateWanderBounds;
    engine::Ref<EnemySpawnPriorityBounds> EnemySpawnBounds;
    // The level's corners on the ground plane (their world positions are read).
    engine::Ref<engine::SceneObject> BottomLeftEdge;
    engine::Ref<engine::SceneObject> TopRightEdge;
    // The scenery whose draw order is set when a level starts (DynamicSortingService).
    std::vector<engine::Ref<DynamicOrderInLayerView>> DynamicOrderInLayerViews;

    // Called right before the level's objects are destroyed at the end of a level.
    virtual void ClearBeforeDestroy() {}
    // A new empty list.
    virtual std::vector<IDamageReceiver*> GetDamageReceivers() { return {}; }

    // The authoring step that fills DynamicOrderInLayerViews: every such view on the level's object and
    // below it, inactive ones included.
    void CacheDynamicOrderInLayerViews();

    // The draw order of a node: truncate((TopRightEdge.z - z) * 100 + (x - BottomLeftEdge.x)), so nearer the
    // viewer (lower z) is drawn on top and one unit of z outweighs 100 of x. The smallest int when that
    // leaves the 32-bit range; 0 while a corner marker is missing.
    int32_t GetOrderInLayerForTransform(const engine::Transform& node) const;

    void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace game
