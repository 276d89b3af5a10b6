#pragma once

#include "Engine/Scene/Ref.h"
#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Game/Logic/Grid/CellOrigin.h"
#include "Source/Game/Logic/Grid/CellView.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace game {

// The view of one cell of the build grid (template "Prefabs/2D/CellView"): the free look, the tutorial's
// highlight and the particles of a cell lit by the shown activation zone.
class GridCellView : public CellView {
public:
    LogicRef<CellOrigin> Origin;

    // Binds the origin (unbinding an earlier one) and shows its state.
    void SetOrigin(CellOrigin* origin);
    // Stops listening to the bound origin and to the tutorial.
    void Deinit();
    void UpdateActiveArea();
    // Plays the zone particles only when active and the cell is lit; stops them otherwise.
    void SetZoneHighlightParticlesActive(bool active);

    // Lit: in the activation zone while the zone is shown.
    bool IsLit() const;

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnStateChanged(const bool& /*value*/) { UpdateActiveArea(); }
    void OnHasBuildingChanged(const bool& /*value*/) {}
    void SetParticlesPlaying(bool playing);

    engine::Ref<engine::SceneObject> _freeCellHolder;
    engine::Ref<engine::SceneObject> _tutorCellHolder;
    engine::Ref<engine::ParticleSystem> _zoneHighlightParticles;
    bool _listensToTutorial = false;
};

}  // namespace game
