#pragma once

#include <memory>

#include "Engine/Platform/IPublisherSdk.h"

namespace engine {

// The publisher's SDK in use: a LocalPublisherSdk (not yet initialised) until a backend or a test installs
// another.
class PublisherSdk {
public:
    PublisherSdk() = delete;

    static std::shared_ptr<IPublisherSdk> Current();
    // Null puts a fresh local stand-in back.
    static void Install(std::shared_ptr<IPublisherSdk> sdk);
    static void Reset();
};

}  // namespace engine
