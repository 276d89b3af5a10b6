/*
 * Builds pieces of scenery from templates made in the test, lists them in the level view and
 * publishes the level start to see which order each gets. Position and offset go in before the
 * event, and the order is read back from the sorting group or the sprite afterwards. Publishing
 * the event a second time shows that a moved piece gets a new order only then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Render2D/SortingGroup.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Game/Events/EventLevelStarted.h"
#include "Source/Game/Levels/DynamicOrderInLayerView.h"
#include "Source/Game/Levels/LevelView.h"
#include "Tests/Game/Battle/BattleWorld.h"

namespace {

using Json = nlohmann::ordered_json;

// Scenery of the shipped level (corners (-4.5, -9) and (4.5, 15)) is given its order once, at the level's
// start.
class SceneryOrderTest : public zktest::BattleWorldTest {
protected:
    void SetUp() override { StartLevel(1000); }

    // A piece of scenery with its own offset, with or without a sorting group, listed by the level view.
    engine::SceneObject& Scenery(const std::string& name, engine::Vector3 at, int offset, bool withGroup) {
        // Sprite and group both start at 7, which is none of the orders expected from a level
        // start, so a 7 read back means the component was left alone.
        Json components = {{{"type", "Transform"}, {"fields", Json::object()}},
                           {{"type", "SpriteRenderer"}, {"fields", {{"OrderInLayer", 7}}}}};
        Json fields = {{"_spriteRenderer", {{"ref", ""}, {"component", "SpriteRenderer"}}},
                       {"_transform", {{"ref", ""}, {"component", "Transform"}}},
                       {"_orderOffset", offset}};
        if (withGroup) {
            components.push_back({{"type", "SortingGroup"}, {"fields", {{"OrderInLayer", 7}}}});
            fields["_sortingGroup"] = {{"ref", ""}, {"component", "SortingGroup"}};
        }
        components.push_back({{"type", "DynamicOrderInLayerView"}, {"fields", fields}});
        engine::Templates::Register("Test/" + name, {{"name", name}, {"components", components}});
        engine::Ref<engine::SceneObject> object =
            engine::Instantiate(*engine::Templates::Load("Test/" + name));
        object->GetTransform().SetPosition(at);
        Level().LevelView->DynamicOrderInLayerViews.push_back(
            object->GetComponent<game::DynamicOrderInLayerView>());
        return *object;
    }
};

TEST_F(SceneryOrderTest, ALevelStartOrdersTheSceneryOnceOnItsGroupOrElseOnItsSprite) {
    engine::SceneObject& grouped = Scenery("Grouped", {-4.5f, 0, 14.5f}, 5, true);
    engine::SceneObject& bare = Scenery("Bare", {-3.5f, 0, 14.5f}, -2, false);
    engine::SceneObject& gone = Scenery("Gone", {0, 0, 0}, 0, false);
    // Nothing here takes the destroyed piece off the level view's list, so the level start meets a
    // dead entry and must pass over it without logging an error.
    engine::DestroyImmediate(&gone);

    game::ViewEventBus::Publish(game::EventLevelStarted());
    // The expected orders fit 100 per unit of z down from 15, plus 1 per unit of x from -4.5, plus
    // the offset. Here that is 50 + 0 + 5 = 55, and for the bare piece 50 + 1 - 2 = 49.
    EXPECT_EQ(grouped.GetComponent<engine::SortingGroup>()->OrderInLayer, 55);
    EXPECT_EQ(grouped.GetComponent<engine::SpriteRenderer>()->OrderInLayer, 7) << "the group orders it";
    EXPECT_EQ(bare.GetComponent<engine::SpriteRenderer>()->OrderInLayer, 49);

    bare.GetTransform().SetPosition({-3.5f, 0, 0});
    Step(30);
    EXPECT_EQ(bare.GetComponent<engine::SpriteRenderer>()->OrderInLayer, 49) << "scenery is not sorted again";
    game::ViewEventBus::Publish(game::EventLevelStarted());
    // With z now 0 the same sum gives 1500 + 1 - 2 = 1499.
    EXPECT_EQ(bare.GetComponent<engine::SpriteRenderer>()->OrderInLayer, 1499) << "until the next start";
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
