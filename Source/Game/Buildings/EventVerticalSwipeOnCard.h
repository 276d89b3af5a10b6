#pragma once

#include <memory>
#include "Source/Core/Events/EventBase.h"

namespace game {

class BuildingCardWidget;
class BuildingCardOrigin;

// A building card was swiped up (or held). View bus; the preparation phase starts the placement.
class EventVerticalSwipeOnCard : public EventBase {
public:
    // The widget swiped; valid while the event is delivered.
    BuildingCardWidget* Card = nullptr;
    // Its card, for the features below the interface, which cannot read the widget.
    std::shared_ptr<BuildingCardOrigin> CardOrigin;
};

}  // namespace game
