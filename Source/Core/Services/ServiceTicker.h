#pragma once

#include "Source/Core/Event.h"
#include "Source/Core/Singletons/MonoSingleton.h"

namespace game {

// The scene object that hands the engine's frame and life-cycle calls to whoever listens (the service
// locator). It lives in the scene "Loading" for the whole run.
class ServiceTicker final : public MonoSingleton<ServiceTicker> {
public:
    // Frame delta in game time and game time since start, seconds.
    Event<float, float> OnTick;
    Event<bool> OnAppFocus;
    Event<bool> OnAppPause;
    Event<> OnAppQuit;
    Event<> OnAwake;
    Event<> OnStart;

    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    // Forwards the quit; the ticker stays remembered.
    void OnApplicationQuit() override;

protected:
    void Init() override;
};

}  // namespace game
