/*
 * Gives each started drag to the first handler that takes its item, then passes the item's moves,
 * second clicks and end on to that handler. The current handler and item are set together and
 * cleared together by Unwire, which runs at the drag's end, before the next wiring and on
 * destruction.
 */
#include "Source/Game/Logic/Drag/ItemDragHandlerManager.h"

#include "Source/Core/Action.h"
#include "Source/Game/Buildings/BuildingDragHandler.h"
#include "Source/Game/Input/EventDragStarted.h"
#include "Source/Game/Logic/Drag/ActivationZoneDragHandler.h"
#include "Source/Game/Logic/Drag/DragOrigin.h"
#include "Source/Game/Logic/Drag/DraggableItemView.h"

namespace game {

namespace {

// The item listeners of one handler, made the same way for adding and removing.
struct Wiring {
    Action<DraggableItemView*, engine::Vector3> Dragged;
    Action<DraggableItemView*> SecondClick;
};

// Two lambdas can't be compared, so the handler pointer given first is what an added listener and
// the one built later for its removal have in common.
Wiring WiringOf(IDragHandler* handler) {
    return {Action<DraggableItemView*, engine::Vector3>(
                handler, [handler](DraggableItemView* item, engine::Vector3 position) { handler->OnDragged(item, position); }),
            Action<DraggableItemView*>(handler, [handler](DraggableItemView* item) { handler->OnSecondClick(item); })};
}

}  // namespace

ItemDragHandlerManager::ItemDragHandlerManager() = default;

ItemDragHandlerManager::~ItemDragHandlerManager() {
    // The item may outlive this manager, and its listeners point at the manager and at handlers it
    // owns.
    Unwire();
}

void ItemDragHandlerManager::Init() {
    // A repeated Init keeps the existing handlers, so _currentHandler stays valid.
    if (_dragHandlers.empty()) {
        _dragHandlers.push_back(std::make_unique<ActivationZoneDragHandler>());
        _dragHandlers.push_back(std::make_unique<BuildingDragHandler>());
    }
    SubscribeOnView([this](const EventDragStarted& e) { OnDragStarted(e); });
}

void ItemDragHandlerManager::OnDragStarted(const EventDragStarted& e) {
    DraggableItemView* item = e.Origin ? e.Origin->DraggableItemView.Get() : nullptr;
    IDragHandler* handler = nullptr;
    for (const auto& candidate : _dragHandlers) {
        if (candidate->TryHandle(item)) {
            handler = candidate.get();
            break;
        }
    }
    // This also covers a drag without an item, which handlers refuse, so the item is not null
    // below.
    if (!handler) {
        return;
    }
    // A drag that never ended (its item went) leaves no listeners behind.
    Unwire();
    _currentHandler = handler;
    _currentItem = item;
    // Called directly, because the item raised its own OnDragStarted before EventDragStarted was
    // published.
    handler->OnDragStarted(item);
    const Wiring wiring = WiringOf(handler);
    item->OnDragged.Add(wiring.Dragged);
    item->OnSecondClick.Add(wiring.SecondClick);
    item->OnDragEnded.Add(Action<DraggableItemView*>::Bind<&ItemDragHandlerManager::OnDragEnded>(this));
}

void ItemDragHandlerManager::OnDragEnded(DraggableItemView* itemView) {
    if (!_currentHandler) {
        return;
    }
    // The handler goes first, since Unwire clears _currentHandler.
    _currentHandler->OnDragEnded(itemView);
    Unwire();
}

void ItemDragHandlerManager::Unwire() {
    // If the item is gone there is nothing to remove, but both members are still cleared.
    if (DraggableItemView* item = _currentItem.Get(); item && _currentHandler) {
        const Wiring wiring = WiringOf(_currentHandler);
        item->OnDragged.Remove(wiring.Dragged);
        item->OnSecondClick.Remove(wiring.SecondClick);
        item->OnDragEnded.Remove(Action<DraggableItemView*>::Bind<&ItemDragHandlerManager::OnDragEnded>(this));
    }
    _currentItem.Reset();
    _currentHandler = nullptr;
}

}  // namespace game
