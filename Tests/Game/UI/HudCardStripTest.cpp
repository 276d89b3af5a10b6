/*
 * Boots the game on its own resources up to the preparation sub-stage and compares the building
 * cards found in the scene with the card origins the level holds, by number, order and horizontal
 * place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "Content/ContentScenes.h"
#include "Content/LevelRoadWiring.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/SceneManager.h"
#include "Source/Game/Buildings/BuildingCardOrigin.h"
#include "Source/Game/GameEntry.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/UI/Buildings/BuildingCardWidget.h"
#include "Source/Game/UI/Buildings/BuildingCardsPanel.h"
#include "Tests/Support/EngineTest.h"

namespace game {
namespace {

// The shipped HUD on the running game: its card strip lays out the level's start cards, side by side.
class HudCardStripTest : public zktest::EngineTest {};

TEST_F(HudCardStripTest, TheShippedHudShowsTheLevelsStartCardsInItsStrip) {
    // The resource root, scenes, level road and game entry are set up before Boot, because the run
    // from Loading to preparation builds on them.
    engine::Resources::SetRoot(std::filesystem::path(ZK_SOURCE_DIR) / "Resources");
    content::RegisterScenes();
    content::InstallLevelRoad();
    InstallGameEntry();
    App().Boot("Loading");
    ASSERT_TRUE(App().RunUntil(
        [] { return Get::LevelViewVars().CurrentSubStage.Value() == SubStageName::Preparation; }, 600));
    Step(5);

    ASSERT_EQ(engine::SceneManager::FindObjectsOfType<BuildingCardsPanel>().size(), 1u);
    std::vector<BuildingCardWidget*> cards = engine::SceneManager::FindObjectsOfType<BuildingCardWidget>();
    const auto& origins = *Get::LevelViewVars().BuildingCards.Value();
    // Equal sizes let the loop index both lists with one i, and the minimum of two makes cards[1]
    // valid below.
    ASSERT_EQ(cards.size(), origins.size());
    ASSERT_GE(cards.size(), 2u);
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->Origin(), origins[i]) << "card " << i;
    }
    const float first = cards[0]->GetSceneObject().GetTransform().Position().x;
    const float second = cards[1]->GetSceneObject().GetTransform().Position().x;
    // Compares world x: the second card must stand more than 200 to the right of the first.
    EXPECT_GT(second, first + 200) << "the cards stand apart, not on top of each other";
}

}  // namespace
}  // namespace game
