#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Ref.h"
#include "Source/Game/BaseManager.h"
#include "Source/Game/Logic/Drag/IDragHandler.h"

namespace game {

class EventDragStarted;

// Picks the handler of each drag (the zone's first, then the building's) and wires it to the dragged
// item's events until the item's drag ends.
class ItemDragHandlerManager : public BaseManager {
public:
    ItemDragHandlerManager();
    ~ItemDragHandlerManager() override;

    // Fills the handler list once and listens to EventDragStarted.
    void Init() override;

    void OnDragStarted(const EventDragStarted& e);
    void OnDragEnded(DraggableItemView* itemView);

    const std::vector<std::unique_ptr<IDragHandler>>& Handlers() const { return _dragHandlers; }
    IDragHandler* CurrentHandler() const { return _currentHandler; }

private:
    void Unwire();

    std::vector<std::unique_ptr<IDragHandler>> _dragHandlers;
    IDragHandler* _currentHandler = nullptr;
    engine::Ref<DraggableItemView> _currentItem;
};

}  // namespace game
