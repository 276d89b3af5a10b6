#pragma once

#include "Engine/Platform/IPublisherSdk.h"

namespace engine {

// Test double: the configuration is whatever the test sets, and initialising either completes at once or
// waits until the test calls CompleteInitialization (an SDK that never answers when it is not called).
class FakePublisherSdk : public IPublisherSdk {
public:
    // Given out from the first call on, initialised or not.
    GameConfig Config;
    // When false, Initialize only records the call.
    bool InitializesAtOnce = true;

    void Initialize() override {
        ++_initializeCalls;
        if (InitializesAtOnce) {
            _initialized = true;
        }
    }
    bool IsInitialized() const override { return _initialized; }
    const GameConfig& GetGameConfig() const override {
        ++_configReads;
        return Config;
    }

    void CompleteInitialization() { _initialized = true; }
    int InitializeCalls() const { return _initializeCalls; }
    int ConfigReads() const { return _configReads; }

private:
    bool _initialized = false;
    int _initializeCalls = 0;
    mutable int _configReads = 0;
};

}  // namespace engine
