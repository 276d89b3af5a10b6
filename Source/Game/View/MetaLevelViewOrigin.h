#pragma once
// layer: leaf

#include <string>

#include "Source/Game/View/LevelViewOrigin.h"

namespace game {

// A level of the campaign list, with what the level map shows of it.
class MetaLevelViewOrigin : public LevelViewOrigin {
public:
    bool IsLocked = false;
    bool HasWeaponUnlock = false;
    // Sprite resource paths; there is no sprite asset type yet.
    std::string Icon;
    std::string IconLight;
};

}  // namespace game
