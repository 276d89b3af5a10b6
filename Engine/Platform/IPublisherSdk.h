#pragma once

#include "Engine/Platform/GameConfig.h"

namespace engine {

// The publisher's SDK as the game sees it: start-up and the remote game configuration. Advertising and
// analytics join this interface when the game needs them. Main thread only.
class IPublisherSdk {
public:
    virtual ~IPublisherSdk() = default;

    // Starts the SDK. IsInitialized turns true once it is ready: at once or some frames later.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    // The remote game configuration; blank texts until the SDK is initialised.
    virtual const GameConfig& GetGameConfig() const = 0;
};

}  // namespace engine
