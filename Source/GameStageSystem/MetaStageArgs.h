#pragma once
// layer: leaf

#include <memory>

#include "Source/Game/Events/ReturnToMenuReason.h"
#include "Source/Game/Logic/ContentUnlock/FeatureContentType.h"
#include "Source/Game/View/LevelViewOrigin.h"

namespace game {

// Why and from where the menu stage is entered.
class MetaStageArgs {
public:
    ReturnToMenuReason Reason = ReturnToMenuReason::None;
    // The level just left.
    std::shared_ptr<LevelViewOrigin> Level;
    FeatureContentType RedirectFeature = FeatureContentType::None;
};

}  // namespace game
