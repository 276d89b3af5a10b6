/*
 * Checks that an object tree or a whole scene is written as JSON in the template format, and that
 * loading this JSON gives back an equal tree. Most tests start from BuildMenu, whose panel
 * component holds the kinds of field to be written, then dump the tree and compare the JSON. The
 * round-trip tests register the dump as a template, load it and look at the result or dump it
 * again. References are written as paths from the dumped root, so the same object gets a different
 * path in an object dump and in a scene dump. The log is checked too, since references that can't
 * be written faithfully give warnings.
 */
#include "Engine/Scene/SceneDump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Tests/Support/EngineTest.h"

namespace {

using namespace engine;
using Json = nlohmann::ordered_json;

// Written to the dump as its number, so Raised must stay 1 to match the expected JSON.
enum class TestDumpStyle { Flat = 0, Raised = 1 };

// Not a component: its own Fields method lets the visitor go into it, and it is written as a
// nested object. BuildMenu fills it from braced lists, so the order of the members counts.
struct TestDumpBadge {
    std::string Text;
    Ref<SceneObject> Anchor;

    void Fields(FieldVisitor& v) {
        v.Field("Text", Text);
        v.Field("Anchor", Anchor);
    }
};

class TestDumpButton : public Component {
public:
    std::string Caption;
    void Fields(FieldVisitor& v) override { v.Field("Caption", Caption); }
};

class TestDumpPanel : public Component {
public:
    int Score = 0;
    float Alpha = 1;
    TestDumpStyle Style = TestDumpStyle::Flat;
    Vector3 Offset;
    Color Tint = Color::White();
    Ref<SceneObject> Target;
    Ref<TestDumpButton> Button;
    std::vector<Ref<TestDumpButton>> Buttons;
    TestDumpBadge Badge;
    std::vector<TestDumpBadge> Badges;

    // ordered_json keeps keys in the order they were added and compares objects in that order, so
    // both the names and the order of these calls must match the expected JSON.
    void Fields(FieldVisitor& v) override {
        v.Field("Score", Score);
        v.Field("Alpha", Alpha);
        v.Field("Style", Style);
        v.Field("Offset", Offset);
        v.Field("Tint", Tint);
        v.Field("Target", Target);
        v.Field("Button", Button);
        v.Field("Buttons", Buttons);
        v.Field("Badge", Badge);
        v.Field("Badges", Badges);
    }
};

// The dumps name these classes only by type, and the round-trip tests need real components back
// from those names.
ZK_REGISTER_COMPONENT(TestDumpButton);
ZK_REGISTER_COMPONENT(TestDumpPanel);

class SceneDumpTest : public zktest::EngineTest {
protected:
    // Menu (TestDumpPanel)
    //   Panel (inactive, layer 2)
    //     Play (two TestDumpButtons, the second disabled)
    void BuildMenu() {
        menu = SceneObject::Create("Menu");
        menu->GetTransform().SetLocalPosition({1, 2, 3});
        panel = &menu->AddComponent<TestDumpPanel>();
        // The local reference ends with this method. Tests reach the object later through its
        // parent.
        Ref<SceneObject> box = SceneObject::Create("Panel", menu.Get());
        box->SetLayer(2);
        // Inactive, with a disabled button below, so the tests show that neither state keeps an
        // object or component out of the dump or stops a reference to it.
        box->SetActive(false);
        play = SceneObject::Create("Play", box.Get());
        first = &play->AddComponent<TestDumpButton>();
        first->Caption = "Play";
        second = &play->AddComponent<TestDumpButton>();
        second->Caption = "Again";
        second->SetEnabled(false);
        panel->Score = 4;
        panel->Alpha = 0.5f;
        panel->Style = TestDumpStyle::Raised;
        panel->Offset = {0, 1, 0};
        panel->Tint = {1, 0, 0, 1};
        panel->Target = play;
        // The second of two buttons on one object, so the path and type don't identify it and an
        // index is needed.
        panel->Button = second;
        panel->Buttons = {first, second, nullptr};
        // Points at the root of the tree itself, the case where the path is empty.
        panel->Badge = {"new", menu};
        panel->Badges = {{"a", nullptr}, {"b", box}};
    }

    Ref<SceneObject> menu;
    TestDumpPanel* panel = nullptr;
    Ref<SceneObject> play;
    TestDumpButton* first = nullptr;
    TestDumpButton* second = nullptr;
};

TEST_F(SceneDumpTest, DumpObjectWritesTheTemplateFormat) {
    BuildMenu();
    Json dump = DumpObject(*menu);

    EXPECT_EQ(dump["name"], "Menu");
    EXPECT_EQ(dump["active"], true);
    EXPECT_EQ(dump["layer"], 0);
    EXPECT_EQ(dump["rect"], false);
    ASSERT_EQ(dump["components"].size(), 2u);
    EXPECT_EQ(dump["components"][0]["type"], "Transform");
    // A transform is written without an enabled flag, unlike the other components.
    EXPECT_FALSE(dump["components"][0].contains("enabled"));
    EXPECT_EQ(dump["components"][0]["fields"]["LocalPosition"], (Json{{"x", 1}, {"y", 2}, {"z", 3}}));

    // Paths leave out the root's name, so the root itself is an empty path. The index counts
    // components of the same type on that object and is left out when it is 0: the first button
    // has none, the second has 1. Null entries in lists keep their place. Whole numbers here match
    // the floats in the dump because the JSON library compares numbers by value.
    Json expectedPanel = Json::parse(R"({"type": "TestDumpPanel", "enabled": true, "fields": {
        "Score": 4, "Alpha": 0.5, "Style": 1,
        "Offset": {"x": 0, "y": 1, "z": 0}, "Tint": {"r": 1, "g": 0, "b": 0, "a": 1},
        "Target": {"ref": "Panel/Play"},
        "Button": {"ref": "Panel/Play", "component": "TestDumpButton", "index": 1},
        "Buttons": [{"ref": "Panel/Play", "component": "TestDumpButton"},
                    {"ref": "Panel/Play", "component": "TestDumpButton", "index": 1}, null],
        "Badge": {"Text": "new", "Anchor": {"ref": ""}},
        "Badges": [{"Text": "a", "Anchor": null}, {"Text": "b", "Anchor": {"ref": "Panel"}}]
    }})");
    EXPECT_EQ(dump["components"][1], expectedPanel) << dump["components"][1].dump(2);

    const Json& box = dump["children"][0];
    EXPECT_EQ(box["name"], "Panel");
    EXPECT_EQ(box["active"], false);
    EXPECT_EQ(box["layer"], 2);
    const Json& playDump = box["children"][0];
    ASSERT_EQ(playDump["components"].size(), 3u);
    // Position 2 among all components, after the transform and the first button, while references
    // to this button use index 1, which counts buttons only.
    EXPECT_EQ(playDump["components"][2],
              Json::parse(R"({"type": "TestDumpButton", "enabled": false, "fields": {"Caption": "Again"}})"));
    EXPECT_EQ(playDump["children"], Json::array());
    EXPECT_EQ(Logs().Count(LogLevel::Warning), 0u);
}

TEST_F(SceneDumpTest, AReferenceOutsideTheDumpedTreeIsWrittenAsNoneWithAWarning) {
    BuildMenu();
    Ref<SceneObject> elsewhere = SceneObject::Create("Elsewhere");
    panel->Target = elsewhere;
    // This anchor was null before, and a null reference is written without a warning. Pointing it
    // outside the tree checks that the warning gives the full path through the list and the nested
    // struct.
    panel->Badges[0].Anchor = elsewhere;

    Json dump = DumpObject(*menu);
    const Json& fields = dump["components"][1]["fields"];
    // The key has to be there with a null value: reading a missing key through a const JSON
    // reference is undefined.
    EXPECT_TRUE(fields["Target"].is_null());
    EXPECT_TRUE(fields["Badges"][0]["Anchor"].is_null());
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "'Target'"));
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "'Badges[0].Anchor'"));
    // The rest of the tree is written as usual.
    EXPECT_EQ(fields["Button"]["ref"], "Panel/Play");
}

TEST_F(SceneDumpTest, ADumpLoadsBackAsATemplateThatDumpsTheSame) {
    BuildMenu();
    Json dump = DumpObject(*menu);
    Templates::Register("Menus/Main", dump);
    Ref<SceneObject> prototype = Templates::Load("Menus/Main");
    ASSERT_TRUE(prototype);
    EXPECT_EQ(DumpObject(*prototype), dump);

    auto* loaded = prototype->GetComponent<TestDumpPanel>();
    ASSERT_NE(loaded, nullptr);
    SceneObject* loadedPlay = prototype->Find("Panel/Play");
    ASSERT_NE(loadedPlay, nullptr);
    // Equal dumps hold only paths, so the pointers are compared as well: they must lead into the
    // loaded tree and not back to the original menu.
    EXPECT_EQ(loaded->Target.Get(), loadedPlay);
    EXPECT_EQ(loaded->Button.Get(), loadedPlay->GetComponents<TestDumpButton>()[1]);
    EXPECT_EQ(loaded->Badge.Anchor.Get(), prototype.Get());

    // And a copy of the prototype, woken in the active scene, dumps the same again.
    Ref<SceneObject> copy = Instantiate(*prototype);
    ASSERT_TRUE(copy);
    EXPECT_EQ(DumpObject(*copy), dump);
    EXPECT_EQ(Logs().Count(LogLevel::Warning) + Logs().Count(LogLevel::Error), 0u);
}

TEST_F(SceneDumpTest, RectPlacementSurvivesTheRoundTrip) {
    Ref<SceneObject> canvas = SceneObject::CreateWithRect("Canvas");
    Ref<SceneObject> label = SceneObject::CreateWithRect("Label", canvas.Get());
    // An unchecked cast, valid because CreateWithRect gives the object a RectTransform.
    auto& rect = static_cast<RectTransform&>(label->GetTransform());
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 1});
    // Set after the pivot, which would otherwise shift it.
    rect.SetAnchoredPosition({0, -12});
    rect.SetSizeDelta({-8, 30});

    Json dump = DumpObject(*canvas);
    EXPECT_EQ(dump["rect"], true);
    EXPECT_EQ(dump["children"][0]["components"][0]["type"], "RectTransform");

    Templates::Register("Ui/Canvas", dump);
    Ref<SceneObject> prototype = Templates::Load("Ui/Canvas");
    ASSERT_TRUE(prototype);
    auto* loaded = dynamic_cast<RectTransform*>(&prototype->Find("Label")->GetTransform());
    ASSERT_NE(loaded, nullptr);
    // Compared exactly, with no tolerance. The order of restoring matters as well: with the height
    // already 30, a SetPivot from 0.5 to 1 after the anchored position would turn y from -12 into
    // 3.
    EXPECT_EQ(loaded->AnchorMin(), rect.AnchorMin());
    EXPECT_EQ(loaded->AnchorMax(), rect.AnchorMax());
    EXPECT_EQ(loaded->Pivot(), rect.Pivot());
    EXPECT_EQ(loaded->AnchoredPosition(), rect.AnchoredPosition());
    EXPECT_EQ(loaded->SizeDelta(), rect.SizeDelta());
    EXPECT_EQ(DumpObject(*prototype), dump);
}

TEST_F(SceneDumpTest, DumpSceneHoldsTheRootsAndKeepsReferencesBetweenThem) {
    BuildMenu();
    Ref<SceneObject> hud = SceneObject::Create("Hud");
    Ref<SceneObject> counter = SceneObject::Create("Counter", hud.Get());
    // A reference from one root to an object under another. It would be outside the tree if only
    // the menu were dumped.
    panel->Target = counter;
    Scene& scene = *SceneManager::GetActiveScene();

    Json dump = DumpScene(scene);
    EXPECT_EQ(dump["name"], scene.GetName());
    // The scene takes the place of the root object but has no components, not even a transform.
    EXPECT_EQ(dump["components"], Json::array());
    ASSERT_EQ(dump["children"].size(), 2u);
    EXPECT_EQ(dump["children"][0]["name"], "Menu");
    EXPECT_EQ(dump["children"][1]["name"], "Hud");
    const Json& fields = dump["children"][0]["components"][1]["fields"];
    // Here the scene is the root, so paths begin with the name of a root object. The badge's
    // anchor, an empty path in a dump of the menu alone, is now "Menu".
    EXPECT_EQ(fields["Target"], (Json{{"ref", "Hud/Counter"}}));
    EXPECT_EQ(fields["Badge"]["Anchor"], (Json{{"ref", "Menu"}}));
    EXPECT_EQ(Logs().Count(LogLevel::Warning), 0u);

    // Loaded back, the scene is one tree and the reference between its roots holds.
    Templates::Register("Dumps/Scene", dump);
    Ref<SceneObject> prototype = Templates::Load("Dumps/Scene");
    ASSERT_TRUE(prototype);
    SceneObject* loadedMenu = prototype->Find("Menu");
    ASSERT_NE(loadedMenu, nullptr);
    EXPECT_EQ(loadedMenu->GetComponent<TestDumpPanel>()->Target.Get(), prototype->Find("Hud/Counter"));
}

TEST_F(SceneDumpTest, APathThatNamesSeveralObjectsIsWrittenWithAWarning) {
    Ref<SceneObject> list = SceneObject::Create("List");
    SceneObject::Create("Row", list.Get());
    Ref<SceneObject> secondRow = SceneObject::Create("Row", list.Get());
    auto& p = list->AddComponent<TestDumpPanel>();
    // Both children have the path "Row", so the path can't say which one is meant. Unlike a
    // reference out of the tree it is still written, and the warning is the only sign of the
    // doubt.
    p.Target = secondRow;

    Json dump = DumpObject(*list);
    EXPECT_EQ(dump["components"][1]["fields"]["Target"]["ref"], "Row");
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "more than one object"));
}

}  // namespace
