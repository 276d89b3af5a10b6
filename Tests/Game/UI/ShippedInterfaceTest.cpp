// The interface templates that ship in Resources/.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Core/Pools/ViewGenerator.h"
#include "Source/Game/Get.h"
#include "Source/Game/PrefabPath.h"
#include "Source/Game/UI/Effects/DamageTextAnimation.h"
#include "Source/Game/UI/Effects/FlyIconEffect.h"
#include "Source/Game/UI/Effects/ScoreIncreaseFeedback.h"
#include "Source/Game/UI/Popups/PopupManager.h"
#include "Source/Game/UI/Popups/TutorialInfoPopup.h"
#include "Source/Settings/IconsSettings.h"
#include "Source/Settings/SettingsLinker.h"
#include "Tests/Support/EngineTest.h"


namespace game {
namespace {

// Runs against the real Resources folder of the source tree instead of made-up templates, so a
// broken shipped template or setting fails here. Most tests end by requiring an empty warning and
// error log, which also catches problems that no direct check looks for.
class ShippedInterfaceTest : public zktest::EngineTest {
protected:
    ShippedInterfaceTest() { engine::Resources::SetRoot(std::filesystem::path(ZK_SOURCE_DIR) / "Resources"); }

    PopupManager& Root() {
        // Keeps the root referenced for the whole test. PopupManager::Instance() is read right
        // after this, so the template must contain the manager and it must register itself during
        // Instantiate, before any frame runs.
        _root = engine::Instantiate(*engine::Templates::Load("Prefabs/UI/UIRoot"));
        return *PopupManager::Instance();
    }

    engine::Ref<engine::SceneObject> _root;
};

TEST_F(ShippedInterfaceTest, TheInterfaceRootHoldsTheManagerAndItsRootsAndScalesToTheScreen) {
    PopupManager& manager = Root();
    // These are ASSERTs because the canvases are dereferenced further down.
    ASSERT_TRUE(manager.ScreenCanvas);
    ASSERT_TRUE(manager.PopupsContainer);
    ASSERT_TRUE(manager.WorldCanvas);
    ASSERT_TRUE(manager.EffectOverlayContainer);
    ASSERT_TRUE(manager.ScreenAutoScaler);
    EXPECT_FALSE(manager.WorldCanvas->IsScreenSpace());
    // 1536 x 2048 is wider in shape than 9:16, so the height decides the scale: 2048 / 1920 =
    // 1.067.
    engine::Screen::SetSize(1536, 2048);
    Step(3);
    EXPECT_NEAR(manager.ScreenCanvas->ScaleFactor(), 2048.0f / 1920, 1e-4);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(ShippedInterfaceTest, TheShippedPopupsOpenAndCloseWithTheirTransitions) {
    PopupManager& manager = Root();
    Step();
    // Two popups are open together, so closing the tutorial popup is checked with another one
    // still showing.
    manager.ShowPopup(PopupType::TransitionScreen);
    manager.ShowPopup(PopupType::TutorialInfoPopup);
    auto* info = manager.GetPopupByType<TutorialInfoPopup>(PopupType::TutorialInfoPopup);
    ASSERT_NE(info, nullptr);
    // Thirty frames must be enough for the opening transition, since State() becomes Opened when
    // it is over.
    Step(30);
    EXPECT_EQ(info->State(), UIElementState::Opened);
    // Its OK button sits at the bottom middle of its panel.
    engine::Input::FeedMousePosition({540, 960 - 280 + 100});
    engine::Input::FeedMouseButton(0, true);
    // Press and release are fed in separate frames so that the interface sees both as distinct
    // events and makes a click of them.
    Step();
    engine::Input::FeedMouseButton(0, false);
    Step();
    // One frame after the click the popup is still in its closing transition. It counts as hidden
    // once that has run out.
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

// Every text "Sprites/..." in the shipped settings.
void CollectSpritePaths(const nlohmann::json& j, std::set<std::string>& out) {
    // Walks the JSON recursively and adds matching strings to the set, so a path named in several
    // settings is kept once. Numbers, booleans and nulls fall through both branches.
    if (j.is_string()) {
        const std::string& text = j.get_ref<const std::string&>();
        // Searching backwards from position 0 can match at the very start only, so this is a
        // prefix test: "Sprites/A" passes and "UI/Sprites/A" does not.
        if (text.rfind("Sprites/", 0) == 0) {
            out.insert(text);
        }
    } else if (j.is_structured()) {
        // Iterating over a JSON object yields its values, not its keys, so a path used as a key is
        // not collected.
        for (const auto& item : j) {
            CollectSpritePaths(item, out);
        }
    }
}

TEST_F(ShippedInterfaceTest, EveryIconTheSettingsNameIsOneSpriteThatAnImageAndASpriteRendererShowAlike) {
    std::set<std::string> paths;
    // Reads the direct entries of the folder without going into subfolders. Each entry has to be
    // valid JSON, as parse throws otherwise and fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(engine::Resources::Root() / "Settings")) {
        std::ifstream file(entry.path());
        CollectSpritePaths(nlohmann::json::parse(file), paths);
    }
    // Guards against an empty pass: with no paths found, the loop below would check nothing and
    // still succeed.
    EXPECT_GE(paths.size(), 50u);
    for (const std::string& path : paths) {
        engine::Ref<engine::Sprite> sprite = engine::Sprite::LoadAsset(path);
        ASSERT_TRUE(sprite) << path;
        EXPECT_GT(sprite->WorldSize().x, 0) << path;
    }

    // The first currency icon stands in for the rest when the two ways of showing a sprite are
    // compared.
    const std::string& soft = Get::Settings().IconsSettings()->CurrencyIcons.at(0).Icon;
    engine::Ref<engine::SceneObject> canvas = engine::SceneObject::CreateWithRect("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto& image = engine::SceneObject::CreateWithRect("Icon", &*canvas)->AddComponent<engine::Image>();
    image.SetSprite(soft);
    auto& renderer = engine::SceneObject::Create("Coin")->AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(soft);
    // Two null sprites would also compare equal, so null is ruled out before the comparison.
    ASSERT_NE(image.ActiveSprite(), nullptr);
    EXPECT_EQ(image.ActiveSprite(), renderer.GetSprite()) << "one asset, loaded once";
    // The image measures in canvas units at 100 to the world unit: a sprite 0.64 units wide must
    // ask for a width of 64.
    EXPECT_FLOAT_EQ(image.PreferredWidth(), renderer.GetSprite()->WorldSize().x * 100);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(ShippedInterfaceTest, TheShippedEffectViewsComeFromTheirPools) {
    Root();
    auto* score = ViewGenerator::GetOrCreateItemView<ScoreIncreaseFeedback>(PrefabPath::UI_ScoreIncreaseFeedback);
    ASSERT_NE(score, nullptr);
    score->SetValue("25");
    // The label adds the plus sign itself, so callers pass the bare number "25".
    EXPECT_EQ(score->GetComponent<engine::TextLabel>()->Text, "+25");
    auto* damage = ViewGenerator::GetOrCreateItemView<DamageTextAnimation>(PrefabPath::DamageTextAnimation);
    ASSERT_NE(damage, nullptr);
    damage->SetDamage(7);
    // The fly icon is given no flight here, so the test asks just that the pool can build it from
    // its template.
    auto* icon = ViewGenerator::GetOrCreateItemView<FlyIconEffect>("Prefabs/UI/FlyIconEffect");
    ASSERT_NE(icon, nullptr);
    // Sixty frames have to outlast both the score tween and the damage number's lifetime, as the
    // checks below expect the two views to be inactive again.
    Step(60);
    // The score text's own tween and the damage number's time sent them back.
    EXPECT_FALSE(score->IsActive());
    EXPECT_FALSE(damage->IsActive());
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace game
