#pragma once

#include <utility>
#include <vector>

#include "Engine/Application/Application.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Core/Services/ServiceLocator.h"
#include "Source/Core/Services/ServiceRegistration.h"
#include "Source/Core/Services/ServiceTicker.h"

namespace zktest {

// Boots the scene "Loading" with its ServiceTicker and starts the given services through the locator, as the
// game starts its own; the ticker then drives them every frame.
inline void BootServices(engine::Application& app, std::vector<game::ServiceRegistration> registry) {
    engine::SceneManager::Register("Loading", [](engine::Scene&) {
        engine::SceneObject::Create("ServiceTicker")->AddComponent<game::ServiceTicker>();
    });
    engine::Application::SetEntryHook(
        [registry = std::move(registry)] { game::ServiceLocator::Init(registry); });
    app.Boot("Loading");
}

}  // namespace zktest
