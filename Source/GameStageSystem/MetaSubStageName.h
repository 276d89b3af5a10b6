#pragma once
// layer: leaf

#include <cstdint>

namespace game {

// The identifiers of the meta stage's sub-stages.
enum class MetaSubStageName : int32_t {
    MetaLoad = 0,
    MetaTransitToGame = 1,
    MetaScreenShop = 2,
    MetaScreenCollection = 3,
    MetaScreenCampaign = 4,
    MetaScreenDungeon = 5,
    MetaScreenTalents = 6,
};

}  // namespace game
