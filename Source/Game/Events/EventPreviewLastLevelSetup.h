#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// The preview button: true while pressed, false once released.
class EventPreviewLastLevelSetup : public EventBase {
public:
    bool IsPreview = false;
};

}  // namespace game
