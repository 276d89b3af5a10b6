/*
 * Checks the order in which DrawOrder::Collect lists renderers, from the first drawn to the last,
 * and where the list of sorting layers comes from. Renderers compare by layer, then by order in
 * the layer, then by their place in the scene; a SortingGroup takes part as one item, and its
 * members are compared only with each other. The fixture sets four layers, and the helpers build
 * objects and turn the collected renderers into names. The last tests reset SortingLayer to see
 * how the list is loaded and repaired.
 */
#include "Engine/Render2D/DrawOrder.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Render2D/LineRenderer.h"
#include "Engine/Render2D/SortingGroup.h"
#include "Engine/Render2D/SortingLayer.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

class DrawOrderTest : public zktest::EngineTest {
protected:
    // The position in this list is the rank of a layer, so Back sorts before Default and Front
    // after all the others. Tests that need another list replace it or call Reset first.
    DrawOrderTest() { SortingLayer::SetLayers({"Back", "Default", "Dynamic", "Front"}); }

    // With a null parent the sprite stands at the root of the scene. Tests use the returned
    // reference after the local Ref is gone, so the object must outlive that Ref.
    SpriteRenderer& Sprite(const std::string& name, SceneObject* parent, const std::string& layer, int order) {
        Ref<SceneObject> object = SceneObject::Create(name, parent);
        auto& renderer = object->AddComponent<SpriteRenderer>();
        renderer.LayerName = layer;
        renderer.OrderInLayer = order;
        return renderer;
    }

    SortingGroup& Group(const std::string& name, const std::string& layer, int order) {
        Ref<SceneObject> object = SceneObject::Create(name);
        auto& group = object->AddComponent<SortingGroup>();
        group.LayerName = layer;
        group.OrderInLayer = order;
        return group;
    }

    static std::vector<std::string> Names(const std::vector<Renderer*>& renderers) {
        std::vector<std::string> names;
        for (Renderer* r : renderers) {
            names.push_back(r->GetSceneObject().Name());
        }
        return names;
    }

    // Collects afresh on each call, so a test can change a field and see the new order at once.
    static std::vector<std::string> Drawn() { return Names(DrawOrder::Collect()); }
};

TEST_F(DrawOrderTest, LayerComesFirstThenOrderThenSceneOrder) {
    // The sprites are created out of order on purpose. Back with order 100 still precedes Front
    // with order -5, and only the two sprites with order 1 are left to scene order.
    Sprite("front-low", nullptr, "Front", -5);
    Sprite("default-2", nullptr, "Default", 2);
    Sprite("default-1-first", nullptr, "Default", 1);
    Sprite("back-high", nullptr, "Back", 100);
    Sprite("default-1-second", nullptr, "Default", 1);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"back-high", "default-1-first", "default-1-second", "default-2",
                                                 "front-low"}));
}

// Two characters, each a body and a weapon: as one group each, a character's parts stay together; with no
// groups, the parts interleave by their own orders.
TEST_F(DrawOrderTest, SpritesOfOneGroupStayTogetherAgainstAnotherGroup) {
    // The near group is created first, so scene order alone would draw it first; its order of 20
    // against 10 is what moves it behind the far group in the list.
    SortingGroup& near = Group("near", "Dynamic", 20);
    SortingGroup& far = Group("far", "Dynamic", 10);
    Sprite("near-body", &near.GetSceneObject(), "Dynamic", 0);
    Sprite("near-weapon", &near.GetSceneObject(), "Dynamic", 5);
    Sprite("far-weapon", &far.GetSceneObject(), "Dynamic", 5);
    Sprite("far-body", &far.GetSceneObject(), "Dynamic", 0);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"far-body", "far-weapon", "near-body", "near-weapon"}));

    // Without the groups the two weapons (order 5) both come after both bodies (order 0).
    near.SetEnabled(false);
    far.SetEnabled(false);
    // Equal orders now fall back to scene order, and near was created before far: both bodies at
    // 0, then both weapons at 5.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"near-body", "far-body", "near-weapon", "far-weapon"}));
}

TEST_F(DrawOrderTest, AGroupTakesItsPlaceByItsOwnLayerWhateverItsMembersSay) {
    SortingGroup& group = Group("group", "Back", 0);
    // Front and 99 would put this sprite last if they counted outside the group. Only the group's
    // Back layer is compared with the loose sprite.
    Sprite("member-front", &group.GetSceneObject(), "Front", 99);
    Sprite("loose-default", nullptr, "Default", -99);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"member-front", "loose-default"}));
    group.LayerName = "Front";
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"loose-default", "member-front"}));
}

TEST_F(DrawOrderTest, NestedGroupsSortInsideTheirParentGroup) {
    SortingGroup& outer = Group("outer", "Default", 0);
    Ref<SceneObject> innerObject = SceneObject::Create("inner", &outer.GetSceneObject());
    auto& inner = innerObject->AddComponent<SortingGroup>();
    // Inside outer the orders are outer-c 0, the inner group 1 and outer-b 5. The 9 of inner-a
    // counts only within inner, so it does not push that sprite behind outer-b. The sprite named
    // after has order 1 against outer's 0, so it follows the whole group.
    inner.OrderInLayer = 1;
    Sprite("inner-a", innerObject.Get(), "Default", 9);
    Sprite("outer-b", &outer.GetSceneObject(), "Default", 5);
    Sprite("outer-c", &outer.GetSceneObject(), "Default", 0);
    Sprite("after", nullptr, "Default", 1);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"outer-c", "inner-a", "outer-b", "after"}));
}

TEST_F(DrawOrderTest, OnlyEnabledRenderersOnActiveObjectsAreDrawn) {
    SpriteRenderer& hidden = Sprite("hidden", nullptr, "Default", 0);
    SpriteRenderer& off = Sprite("off", nullptr, "Default", 0);
    Sprite("shown", nullptr, "Default", 0);
    hidden.GetSceneObject().SetActive(false);
    off.SetEnabled(false);
    Ref<SceneObject> line = SceneObject::Create("line");
    // Line renderers are sorted in the same list as sprites: the line is created last but comes
    // first through its layer.
    line->AddComponent<LineRenderer>().LayerName = "Back";
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"line", "shown"}));
}

TEST_F(DrawOrderTest, AnUnknownLayerSortsAsDefaultAndIsReportedOnce) {
    // Order 1 puts it after the Default sprite with order 0, which shows that it shares that layer
    // and is not sent to either end of the list.
    Sprite("unknown", nullptr, "Nowhere", 1);
    Sprite("default", nullptr, "Default", 0);
    Sprite("back", nullptr, "Back", 0);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"back", "default", "unknown"}));
    // A second pass meets the unknown layer again, and the count below must stay at one.
    Drawn();
    EXPECT_EQ(Logs().Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "Nowhere"));
}

TEST_F(DrawOrderTest, SortingLayersComeFromTheSettingsResource) {
    // Drops the fixture's list, so that the next question about layers loads the settings
    // resource.
    SortingLayer::Reset();
    WriteResource("Settings/SortingLayers.json", R"({"Layers": ["Back", "Default", "Dynamic", "Front", "WorldUI"]})");
    EXPECT_EQ(SortingLayer::Layers(), (std::vector<std::string>{"Back", "Default", "Dynamic", "Front", "WorldUI"}));
    EXPECT_EQ(SortingLayer::IndexOf("Dynamic"), 2);
}

TEST_F(DrawOrderTest, AMissingOrMalformedLayerListLeavesOnlyDefault) {
    const std::vector<std::string> onlyDefault{"Default"};
    SortingLayer::Reset();
    EXPECT_EQ(SortingLayer::Layers(), onlyDefault);
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "Settings/SortingLayers is missing"));

    SortingLayer::Reset();
    Resources::RegisterJson("Settings/SortingLayers", nlohmann::ordered_json{{"Layers", 3}});
    EXPECT_EQ(SortingLayer::Layers(), onlyDefault);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "has no list"));
    // Takes the registered value away again, so that the file written below is the one that gets
    // read.
    Resources::Unregister("Settings/SortingLayers");

    SortingLayer::Reset();
    // The earlier steps have already logged an error, so the log is emptied before errors are
    // counted.
    Logs().Clear();
    WriteResource("Settings/SortingLayers.json", "[");
    EXPECT_EQ(SortingLayer::Layers(), onlyDefault);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 1u);
}

TEST_F(DrawOrderTest, ALayerListWithoutDefaultGetsItAtTheFront) {
    // The repeated Back and the empty name are dropped, and Default is put in at index 0, which
    // moves Back to 1 and Front to 2.
    SortingLayer::SetLayers({"Back", "Back", "", "Front"});
    EXPECT_EQ(SortingLayer::Layers(), (std::vector<std::string>{"Default", "Back", "Front"}));
}

}  // namespace
}  // namespace engine
