#pragma once
// layer: leaf

#include <cstdint>

#include "Source/Serialization/SavedDateTime.h"

namespace game {

// The use counters of one cooldown advertising offer.
struct AdsWatchModel {
    int32_t AdsUsed = 0;
    // The default value: never.
    SavedDateTime LastAdsDate;
    SavedDateTime LastFreeDate;

    // The saved keys, in the order they are written.
    template <class Io>
    void Members(Io& io) {
        io("AdsUsed", AdsUsed);
        io("LastAdsUserDate", LastAdsDate);
        io("LastFreeUserDate", LastFreeDate);
    }
};

}  // namespace game
