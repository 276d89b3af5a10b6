#pragma once

#include <memory>

#include "Source/Core/Events/EventBase.h"
#include "Source/Game/Events/ReturnToMenuReason.h"
#include "Source/Game/Logic/ContentUnlock/FeatureContentType.h"
#include "Source/Game/View/LevelViewOrigin.h"

namespace game {

// Asks to leave the level for the menu.
class EventRequestReturnToMenu : public EventBase {
public:
    ReturnToMenuReason Reason = ReturnToMenuReason::None;
    std::shared_ptr<LevelViewOrigin> LevelOrigin;
    FeatureContentType RedirectFeature = FeatureContentType::None;
};

}  // namespace game
