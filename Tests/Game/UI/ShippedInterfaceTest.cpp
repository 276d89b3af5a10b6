// The interface templates that ship in Resources/.

#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Core/Pools/ViewGenerator.h"
#include "Source/Game/PrefabPath.h"
#include "Source/Game/UI/Effects/DamageTextAnimation.h"
#include "Source/Game/UI/Effects/FlyIconEffect.h"
#include "Source/Game/UI/Effects/ScoreIncreaseFeedback.h"
#include "Source/Game/UI/Popups/PopupManager.h"
#include "Source/Game/UI/Popups/TutorialInfoPopup.h"
#include "Tests/Support/EngineTest.h"


namespace game {
namespace {

class ShippedInterfaceTest : public zktest::EngineTest {
protected:
    ShippedInterfaceTest() { engine::Resources::SetRoot(std::filesystem::path(ZK_SOURCE_DIR) / "Resources"); }

    PopupManager& Root() {
        _root = engine::Instantiate(*engine::Templates::Load("Prefabs/UI/UIRoot"));
        return *PopupManager::Instance();
    }

    engine::Ref<engine::SceneObject> _root;
};

TEST_F(ShippedInterfaceTest, TheInterfaceRootHoldsTheManagerAndItsRootsAndScalesToTheScreen) {
    PopupManager& manager = Root();
    ASSERT_TRUE(manager.ScreenCanvas);
    ASSERT_TRUE(manager.PopupsContainer);
    ASSERT_TRUE(manager.WorldCanvas);
    ASSERT_TRUE(manager.EffectOverlayContainer);
    ASSERT_TRUE(manager.ScreenAutoScaler);
    EXPECT_FALSE(manager.WorldCanvas->IsScreenSpace());
    engine::Screen::SetSize(1536, 2048);
    Step(3);
    EXPECT_NEAR(manager.ScreenCanvas->ScaleFactor(), 2048.0f / 1920, 1e-4);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(ShippedInterfaceTest, TheShippedPopupsOpenAndCloseWithTheirTransitions) {
    PopupManager& manager = Root();
    Step();
    manager.ShowPopup(PopupType::TransitionScreen);
    manager.ShowPopup(PopupType::TutorialInfoPopup);
    auto* info = manager.GetPopupByType<TutorialInfoPopup>(PopupType::TutorialInfoPopup);
    ASSERT_NE(info, nullptr);
    Step(30);
    EXPECT_EQ(info->State(), UIElementState::Opened);
    // Its OK button sits at the bottom middle of its panel.
    engine::Input::FeedMousePosition({540, 960 - 280 + 100});
    engine::Input::FeedMouseButton(0, true);
    Step();
    engine::Input::FeedMouseButton(0, false);
    Step();
    EXPECT_EQ(info->State(), UIElementState::IsClosing);
    Step(30);
    EXPECT_EQ(info->State(), UIElementState::Closed);
    EXPECT_FALSE(info->IsShowed());
    manager.HidePopupByType(PopupType::TransitionScreen);
    Step(30);
    EXPECT_FALSE(manager.IsAnyPopupShowed({}, true));
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(ShippedInterfaceTest, TheShippedEffectViewsComeFromTheirPools) {
    Root();
    auto* score = ViewGenerator::GetOrCreateItemView<ScoreIncreaseFeedback>(PrefabPath::UI_ScoreIncreaseFeedback);
    ASSERT_NE(score, nullptr);
    score->SetValue("25");
    EXPECT_EQ(score->GetComponent<engine::TextLabel>()->Text, "+25");
    auto* damage = ViewGenerator::GetOrCreateItemView<DamageTextAnimation>(PrefabPath::DamageTextAnimation);
    ASSERT_NE(damage, nullptr);
    damage->SetDamage(7);
    auto* icon = ViewGenerator::GetOrCreateItemView<FlyIconEffect>("Prefabs/UI/FlyIconEffect");
    ASSERT_NE(icon, nullptr);
    Step(60);
    // The score text's own tween and the damage number's time sent them back.
    EXPECT_FALSE(score->IsActive());
    EXPECT_FALSE(damage->IsActive());
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace game
