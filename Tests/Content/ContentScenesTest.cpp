#include "Content/ContentScenes.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>

#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Templates.h"
#include "Source/Audio/AudioHandler.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Core/Pools/CommonLocalPool.h"
#include "Source/Core/Pools/ObjectPoolExtensions.h"
#include "Source/Core/Pools/SimpleMonoPoolObject.h"
#include "Tests/Support/EngineTest.h"

namespace {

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
    EXPECT_EQ(coin->GetSceneObject().GetParent(), &pool->GetSceneObject());
    EXPECT_EQ(game::ObjectPoolExtensions::Spawn(Coin()), coin) << "the next spawn reuses it";
}

TEST_F(ContentScenesTest, TheShippedLoadingSceneHoldsTheKeyedSoundsHandler) {
    engine::Resources::SetRoot(std::filesystem::path(ZK_SOURCE_DIR) / "Resources");
    App().Boot("Loading");
    game::AudioHandler* handler = game::AudioHandler::Instance();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->GetSceneObject().GetScene(), engine::SceneManager::GetSceneByName("Loading"));
}

TEST_F(ContentScenesTest, WithoutTheHandlerTemplateTheSceneStillLoadsAndSaysSo) {
    App().Boot("Loading");
    EXPECT_NE(game::CommonLocalPool::Instance(), nullptr);
    EXPECT_EQ(game::AudioHandler::Instance(), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Template Prefabs/Audio/AudioHandler is missing"));
}

}  // namespace
