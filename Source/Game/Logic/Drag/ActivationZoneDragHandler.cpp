/*
 * Runs the activation zone's part of a drag: start raises the view and poses the avatar, each move
 * clamps the zone and refreshes the covered cells, and the end snaps it to the grid. A non-null
 * _origin marks a running drag, so moves and ends that follow a refused start are ignored. The
 * avatar binding is static and shared by all handlers.
 */
#include "Source/Game/Logic/Drag/ActivationZoneDragHandler.h"

#include "Engine/Core/StaticReset.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneManager.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneView.h"
#include "Source/Game/Logic/Drag/EventActivationZoneDragState.h"

namespace game {

namespace {

// A local static is built on first use, so binding works whatever the order of static
// initialisation.
ActivationZoneDragHandler::AvatarBinding& Avatar() {
    static ActivationZoneDragHandler::AvatarBinding binding;
    return binding;
}

// The variable exists for its initialiser, which registers the reset. The binding is static and
// would otherwise keep its callbacks, and whatever they captured, after the interface is gone.
[[maybe_unused]] const bool Registered =
    engine::StaticReset::Register("ActivationZoneDragHandler", [] { ActivationZoneDragHandler::ResetAvatar(); });

void SetAvatarDrag(bool drag) {
    if (Avatar().SetDrag) {
        Avatar().SetDrag(drag);
    }
}

}  // namespace

void ActivationZoneDragHandler::BindAvatar(AvatarBinding binding) {
    Avatar() = std::move(binding);
}

void ActivationZoneDragHandler::ResetAvatar() {
    Avatar() = AvatarBinding{};
}

bool ActivationZoneDragHandler::TryHandle(DraggableItemView* itemView) {
    return dynamic_cast<ActivationZoneView*>(itemView) != nullptr;
}

void ActivationZoneDragHandler::OnDragStarted(DraggableItemView* itemView) {
    auto* view = dynamic_cast<ActivationZoneView*>(itemView);
    ActivationZoneManager* manager = Get::LevelViewVars().ActivationZoneManager.get();
    // All checks come before any state is set, so a refused start leaves _origin as it was.
    if (ActivationZoneView::IsPointerOverUI() || !view || !manager) {
        return;
    }
    _manager = manager;
    _activationZoneView = view;
    _origin = &manager->Origin();
    // Refreshes the cached limits for the zone's present shape before the moves that clamp against
    // them.
    manager->UpdateCachedMinMaxPosition();
    view->SortingUp(true);
    SetAvatarDrag(true);
    ViewEventBus::Publish(EventActivationZoneDragState(DragState::Start));
}

void ActivationZoneDragHandler::OnDragged(DraggableItemView* /*itemView*/, engine::Vector3 /*position*/) {
    if (!_origin) {
        return;
    }
    // The zone's own position counts, not the finger's.
    _manager->ClampPosition();
    // Follows the clamp, so the covered cells are worked out from a position inside the grid.
    _manager->UpdateActivatedCells();
    if (Avatar().LookAt) {
        if (ActivationZoneView* view = _activationZoneView.Get()) {
            Avatar().LookAt(view->GetVisualCenter());
        }
    }
    ViewEventBus::Publish(EventActivationZoneDragState(DragState::Dragging));
}

void ActivationZoneDragHandler::OnDragEnded(DraggableItemView* /*itemView*/) {
    if (!_origin) {
        return;
    }
    _manager->ClampPosition();
    // Snapping starts from the clamped position. The view is lowered and released only afterwards.
    _manager->SnapToGrid();
    if (ActivationZoneView* view = _activationZoneView.Get()) {
        view->SortingUp(false);
    }
    _activationZoneView.Reset();
    _origin = nullptr;
    SetAvatarDrag(false);
    ViewEventBus::Publish(EventActivationZoneDragState(DragState::End));
}

}  // namespace game
