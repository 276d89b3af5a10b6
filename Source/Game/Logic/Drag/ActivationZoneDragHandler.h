#pragma once

#include <functional>

#include "Engine/Scene/Ref.h"
#include "Source/Game/Logic/Drag/IDragHandler.h"

namespace game {

class ActivationZoneManager;
class ActivationZoneOrigin;
class ActivationZoneView;

// The zone's drag: the zone stays clamped inside the grid while it moves (the covered cells follow it, so
// buildings start and stop working on the way) and snaps onto whole cells when it is let go.
class ActivationZoneDragHandler : public IDragHandler {
public:
    // The level HUD's avatar, which takes a drag pose and looks at the zone; the interface binds it. Either
    // part may be empty.
    struct AvatarBinding {
        std::function<void(bool)> SetDrag;
        std::function<void(engine::Vector3)> LookAt;
    };
    static void BindAvatar(AvatarBinding binding);
    static void ResetAvatar();

    bool TryHandle(DraggableItemView* itemView) override;
    void OnDragStarted(DraggableItemView* itemView) override;
    void OnDragged(DraggableItemView* itemView, engine::Vector3 position) override;
    void OnDragEnded(DraggableItemView* itemView) override;
    void OnSecondClick(DraggableItemView* /*itemView*/) override {}

    // Whether a zone drag is in progress.
    bool IsDragging() const { return _origin != nullptr; }

private:
    ActivationZoneManager* _manager = nullptr;
    engine::Ref<ActivationZoneView> _activationZoneView;
    ActivationZoneOrigin* _origin = nullptr;
};

}  // namespace game
