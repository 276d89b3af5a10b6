#pragma once
// layer: leaf

#include <cstdint>
#include <string>

#include "Source/Economy/LevelBgType.h"
#include "Source/Economy/LevelType.h"
#include "Source/Game/Logic/TokenType.h"

namespace game {

// Describes one playable level for the level list, the stages and the level requests. Shared by reference
// (std::shared_ptr) between those holders, so a change made by one is seen by all.
class LevelViewOrigin {
public:
    virtual ~LevelViewOrigin() = default;

    int32_t LevelId = 0;
    std::string LevelName;
    game::LevelType LevelType{};
    // Not filled by the level list.
    game::TokenType TokenType{};
    // The id within its level type; the level list sets it equal to LevelId.
    int32_t LevelTypeId = 0;
    bool IsCampaignLevel = false;
    LevelBgType BgType = LevelBgType::Basic;
};

}  // namespace game
