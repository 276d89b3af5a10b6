/*
 * Re-raises the component's engine callbacks as events, so that listeners need no component of
 * their own. A duplicate ticker never reaches Init, because Awake in the base class returns before
 * it.
 */
#include "Source/Core/Services/ServiceTicker.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Time/Time.h"

namespace game {

ZK_REGISTER_COMPONENT(ServiceTicker);

void ServiceTicker::Init() {
    OnAwake.Invoke();
}

void ServiceTicker::Start() {
    OnStart.Invoke();
}

void ServiceTicker::Update() {
    OnTick.Invoke(engine::Time::DeltaTime(), engine::Time::GameTime());
}

void ServiceTicker::OnApplicationFocus(bool focused) {
    OnAppFocus.Invoke(focused);
}

void ServiceTicker::OnApplicationPause(bool paused) {
    OnAppPause.Invoke(paused);
}

void ServiceTicker::OnApplicationQuit() {
    OnAppQuit.Invoke();
}

}  // namespace game
