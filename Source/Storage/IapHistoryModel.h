#pragma once

#include <cstdint>

namespace game {

// When one bundle expired.
struct IapHistoryModel {
    // Unix seconds.
    int32_t UnixDate = 0;

    template <class Io>
    void Members(Io& io) {
        io("UD", UnixDate);
    }
};

}  // namespace game
