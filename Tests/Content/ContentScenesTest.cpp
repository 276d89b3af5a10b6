/*
 * Boots the registered content scenes and checks that objects reached through a static Instance
 * sit in the expected scene: the pool and the audio handler in "Loading", the level camera in
 * "Gameplay". The fixture's constructor registers the scenes and a small coin template before a
 * test boots. Tests that need shipped templates also point Resources at the source tree before
 * Boot, since templates are looked up while a scene loads.
 */
#include "Content/ContentScenes.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>

#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Audio/AudioHandler.h"
#include "Source/Core/Pools/CommonLocalPool.h"
#include "Source/Core/Pools/ObjectPoolExtensions.h"
#include "Source/Core/Pools/SimpleMonoPoolObject.h"
#include "Source/Game/Levels/GameCamera.h"
#include "Tests/Support/EngineTest.h"

namespace {

// The smallest component the pool accepts. It is registered so that the "type" text in the
// template below can be resolved to this class.
class CoinView : public game::SimpleMonoPoolObject {};
ZK_REGISTER_COMPONENT(CoinView);

class ContentScenesTest : public zktest::EngineTest {
protected:
    ContentScenesTest() {
        content::RegisterScenes();
        engine::Templates::Register(
            "Prefabs/Coin",
            nlohmann::ordered_json{{"name", "Coin"},
                                   {"components", nlohmann::ordered_json::array({{{"type", "CoinView"}}})}});
    }

    // Gives the template's own component, not a clone, so both Spawn calls name the same prototype
    // and the second can find the first one's released clone.
    static const CoinView& Coin() { return *engine::Templates::Load("Prefabs/Coin")->GetComponent<CoinView>(); }
};

TEST_F(ContentScenesTest, TheLoadingSceneHoldsTheSharedPoolAndItPoolsForTheWholeRun) {
    App().Boot("Loading");
    game::CommonLocalPool* pool = game::CommonLocalPool::Instance();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->GetSceneObject().GetScene(), engine::SceneManager::GetSceneByName("Loading"));
    ASSERT_NE(pool->GetPool(), nullptr) << "the pool has woken";

    // The later scenes load beside "Loading", as the loading stage does.
    engine::SceneManager::LoadScene("Core", engine::LoadSceneMode::Additive);
    Step();

    CoinView* coin = game::ObjectPoolExtensions::Spawn(Coin());
    ASSERT_NE(coin, nullptr);
    game::ObjectPoolExtensions::Release(coin);
    EXPECT_FALSE(coin->GetSceneObject().ActiveSelf()) << "a released clone rests in the pool";
    // Release moves the clone under the pool's object, so it rests in "Loading" with the pool.
    EXPECT_EQ(coin->GetSceneObject().GetParent(), &pool->GetSceneObject());
    EXPECT_EQ(game::ObjectPoolExtensions::Spawn(Coin()), coin) << "the next spawn reuses it";
}

TEST_F(ContentScenesTest, TheShippedLoadingSceneHoldsTheKeyedSoundsHandler) {
    // Must come before Boot: the scene asks for the handler's template as it loads.
    engine::Resources::SetRoot(std::filesystem::path(ZK_SOURCE_DIR) / "Resources");
    App().Boot("Loading");
    game::AudioHandler* handler = game::AudioHandler::Instance();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->GetSceneObject().GetScene(), engine::SceneManager::GetSceneByName("Loading"));
}

TEST_F(ContentScenesTest, WithoutTheHandlerTemplateTheSceneStillLoadsAndSaysSo) {
    // No resource root is set here, so the handler's template is not found; the pool, which does
    // not depend on it, is still created.
    App().Boot("Loading");
    EXPECT_NE(game::CommonLocalPool::Instance(), nullptr);
    EXPECT_EQ(game::AudioHandler::Instance(), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Template Prefabs/Audio/AudioHandler is missing"));
}

TEST_F(ContentScenesTest, TheShippedGameplaySceneHoldsTheLevelCameraLookingDownOntoTheGround) {
    engine::Resources::SetRoot(std::filesystem::path(ZK_SOURCE_DIR) / "Resources");
    App().Boot("Loading");
    engine::SceneManager::LoadScene("Gameplay", engine::LoadSceneMode::Additive);
    Step();
    game::GameCamera* camera = game::GameCamera::Instance();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetSceneObject().GetScene(), engine::SceneManager::GetSceneByName("Gameplay"));
    engine::Camera* main = engine::Camera::Main();
    // Compares pointers: the main camera has to be the one on the GameCamera's own object, not
    // just some camera in the scene.
    ASSERT_EQ(main, camera->GetComponent<engine::Camera>());
    EXPECT_TRUE(main->Orthographic);
    // Looking straight down leaves the roll open, so the up vector is checked as well. The
    // tolerance absorbs float rounding in the rotation.
    const engine::Vector3 forward = main->GetTransform().Forward();
    const engine::Vector3 up = main->GetTransform().Up();
    EXPECT_NEAR(forward.y, -1, 1e-5f) << "it looks down";
    EXPECT_NEAR(up.z, 1, 1e-5f) << "the screen's top is far z";
}

}  // namespace
