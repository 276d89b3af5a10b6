#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Platform/FakePublisherSdk.h"
#include "Engine/Platform/PublisherSdk.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Analytics/AnalyticsService.h"
#include "Source/Core/Services/ServiceLocator.h"
#include "Source/Game/Get.h"
#include "Source/Game/Input/InputService.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Levels/LevelView.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneManager.h"
#include "Source/Game/Logic/CurrencySystem.h"
#include "Source/Game/Logic/Drag/DragManager.h"
#include "Source/Game/Logic/Grid/GridManager.h"
#include "Source/Game/Logic/ResourceSystem.h"
#include "Source/Game/TutorialCommonVars.h"
#include "Source/Storage/ProgressService.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/ServiceBoot.h"

namespace zktest {

// The shipped content and the services the battlefield stands on: the wallets with the progress and analytics
// services, and the input service. LoadLevel does what the level load does for the grid and the zone: the
// level template becomes the level view, then the grid and the zone are built on it.
class FieldWorldTest : public EngineTest {
protected:
    FieldWorldTest() { UseShippedContent(); }

    // The world again from scratch, on the shipped content; Boot and LoadLevel come again after it.
    void RestartFieldWorld() {
        LevelObject.Reset();
        CameraObject.Reset();
        RestartWorld();
        UseShippedContent();
    }

    void UseShippedContent() {
        engine::Resources::SetRoot(std::filesystem::path(ZK_SOURCE_DIR) / "Resources");
        Sdk = std::make_shared<engine::FakePublisherSdk>();
        engine::PublisherSdk::Install(Sdk);
    }

    // Starts the services and announces the progress, so that the economy tables can be read.
    void Boot() {
        BootServices(App(), {ZK_SERVICE(game::ProgressService), ZK_SERVICE(game::AnalyticsService),
                             ZK_SERVICE(game::CurrencySystem), ZK_SERVICE(game::ResourceSystem),
                             ZK_SERVICE(game::InputService)});
        game::ServiceLocator::Get<game::ProgressService>()->PublishProgressLoaded();
        Step();
    }

    // The managers as the gameplay stage makes them, each initialised; then the level.
    void LoadLevel(const std::string& bgType = "Basic", int32_t levelId = 1) {
        game::LevelViewVars& level = game::Get::LevelViewVars();
        level.LevelIdIncremental.SetValue(levelId);
        if (!level.GridManager) {
            level.GridManager = std::make_shared<game::GridManager>();
            level.ActivationZoneManager = std::make_shared<game::ActivationZoneManager>();
            level.DragManager = std::make_shared<game::DragManager>();
        }
        level.GridManager->Init();
        level.ActivationZoneManager->Init();
        level.DragManager->Init();
        engine::Ref<engine::SceneObject> prototype =
            engine::Templates::Load("Prefabs/Levels/Level_" + bgType);
        ASSERT_TRUE(prototype) << "the level template";
        LevelObject = engine::Instantiate(*prototype);
        level.LevelView = LevelObject->GetComponent<game::LevelView>();
        level.GridManager->OnLevelLoaded();
        level.ActivationZoneManager->OnLevelLoaded();
    }

    // The level camera as the gameplay scene holds it; it starts with the next frame.
    engine::SceneObject& SpawnCamera() {
        engine::Ref<engine::SceneObject> prototype = engine::Templates::Load("Prefabs/GameCamera");
        CameraObject = prototype ? engine::Instantiate(*prototype) : engine::Ref<engine::SceneObject>();
        return *CameraObject;
    }

    static game::LevelViewVars& Level() { return game::Get::LevelViewVars(); }
    static game::GridManager& Grid() { return *Level().GridManager; }
    static game::ActivationZoneManager& Zone() { return *Level().ActivationZoneManager; }
    static game::DragManager& Drag() { return *Level().DragManager; }
    static game::ResourceSystem& Resources() { return *game::ServiceLocator::Get<game::ResourceSystem>(); }
    static game::CurrencySystem& Currencies() { return *game::ServiceLocator::Get<game::CurrencySystem>(); }

    std::shared_ptr<engine::FakePublisherSdk> Sdk;
    engine::Ref<engine::SceneObject> LevelObject;
    engine::Ref<engine::SceneObject> CameraObject;
};

}  // namespace zktest
