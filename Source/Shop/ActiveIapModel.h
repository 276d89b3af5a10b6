#pragma once
// layer: leaf

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// The saved state of one offer bundle.
struct ActiveIapModel {
    std::optional<std::string> StoreId;
    // Unix seconds.
    int32_t StartUnixTime = 0;
    bool IsShowed = false;
    bool IsPurchased = false;
    bool IsPresented = false;
    // Unix seconds.
    int32_t LastShowUnixTime = 0;
    int32_t RemindCount = 0;

    // The saved keys, in the order they are written.
    template <class Io>
    void Members(Io& io) {
        io("ID", StoreId);
        io("SUT", StartUnixTime);
        io("Sh", IsShowed);
        io("Pr", IsPurchased);
        io("Pres", IsPresented);
        io("LShT", LastShowUnixTime);
        io("RMC", RemindCount);
    }
};

}  // namespace game
