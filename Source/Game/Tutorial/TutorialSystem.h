#pragma once

#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"

namespace game {

// Holds TutorialSystem's place in the start order (priority -200); it runs no modules yet.
class TutorialSystem : public Service {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{.Priority = -200};

    // Whether the progress lists the start module (GameplaySettings.StartModule) among the completed
    // tutorial modules. No modules run yet, so a game that names no start module (empty) has none to pass
    // and counts as passed, as it does without a loaded progress or the settings asset.
    static bool IsStartTutorialPassed();
};

}  // namespace game
