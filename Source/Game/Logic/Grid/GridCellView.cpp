/*
 * Shows one grid cell's state by listening to its origin and to the tutorial's zone flag.
 * SetOrigin subscribes and Deinit undoes it; in between, a change of the zone or tutorial state
 * leads to UpdateActiveArea, which works out the whole look afresh. A change of HasBuilding alters
 * nothing here.
 */
#include "Source/Game/Logic/Grid/GridCellView.h"

#include "Engine/Render2D/ParticleSystem.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Game/Get.h"
#include "Source/Game/TutorialCommonVars.h"

namespace game {

ZK_REGISTER_COMPONENT(GridCellView);

namespace {

using BoolListener = Action<const bool&>;

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) {
        o->SetActive(shown);
    }
}

}  // namespace

void GridCellView::SetOrigin(CellOrigin* origin) {
    // Must come before Origin is replaced: it removes the listeners from the old origin, and
    // binding the same origin twice does not leave double subscriptions.
    Deinit();
    Origin = origin;
    if (origin) {
        origin->HasBuilding.AddListener(BoolListener::Bind<&GridCellView::OnHasBuildingChanged>(this), true);
        origin->InActivationZone.AddListener(BoolListener::Bind<&GridCellView::OnStateChanged>(this));
        origin->IsTutorHighlight.AddListener(BoolListener::Bind<&GridCellView::OnStateChanged>(this));
        Get::TutorialVars().IsActivationZoneActive.AddListener(
            BoolListener::Bind<&GridCellView::OnStateChanged>(this));
        _listensToTutorial = true;
    }
    // Also runs for a null origin: the cell is then neither highlighted nor lit, so it falls back
    // to the free look with its particles stopped.
    UpdateActiveArea();
}

void GridCellView::Deinit() {
    // The origin may already be gone. The tutorial subscription has its own flag, so it is still
    // removed in that case.
    if (CellOrigin* origin = Origin.Get()) {
        origin->HasBuilding.RemoveListener(BoolListener::Bind<&GridCellView::OnHasBuildingChanged>(this));
        origin->InActivationZone.RemoveListener(BoolListener::Bind<&GridCellView::OnStateChanged>(this));
        origin->IsTutorHighlight.RemoveListener(BoolListener::Bind<&GridCellView::OnStateChanged>(this));
    }
    // The tutorial's flag outlives every cell view: a view that goes must not stay among its listeners.
    if (_listensToTutorial) {
        Get::TutorialVars().IsActivationZoneActive.RemoveListener(
            BoolListener::Bind<&GridCellView::OnStateChanged>(this));
        _listensToTutorial = false;
    }
    Origin.Reset();
}

bool GridCellView::IsLit() const {
    const CellOrigin* origin = Origin.Get();
    return origin && origin->InActivationZone.Value() && Get::TutorialVars().IsActivationZoneActive.Value();
}

void GridCellView::UpdateActiveArea() {
    const CellOrigin* origin = Origin.Get();
    const bool tutor = origin && origin->IsTutorHighlight.Value();
    const bool lit = IsLit();
    // The free look gives way to either state, but the other two can show together: a highlighted
    // cell that is also lit has its tutorial holder on and its particles playing.
    SetShown(_freeCellHolder, !tutor && !lit);
    SetShown(_tutorCellHolder, tutor);
    SetParticlesPlaying(lit);
}

void GridCellView::SetZoneHighlightParticlesActive(bool active) {
    SetParticlesPlaying(active && IsLit());
}

void GridCellView::SetParticlesPlaying(bool playing) {
    engine::ParticleSystem* particles = _zoneHighlightParticles.Get();
    if (!particles) {
        return;
    }
    if (playing) {
        // Repeated updates leave a running effect alone.
        if (!particles->IsPlaying()) {
            particles->Play();
        }
    } else {
        particles->Stop();
    }
}

void GridCellView::OnDestroy() {
    // The listeners are bound to this object, so they must go before it does.
    Deinit();
    CellView::OnDestroy();
}

void GridCellView::Fields(engine::FieldVisitor& visitor) {
    // The base adds CellIndex, which GridManager copies into the cell's origin.
    CellView::Fields(visitor);
    visitor.Field("_freeCellHolder", _freeCellHolder);
    visitor.Field("_tutorCellHolder", _tutorCellHolder);
    visitor.Field("_zoneHighlightParticles", _zoneHighlightParticles);
}

}  // namespace game
