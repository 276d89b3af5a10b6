/*
 * Takes JSON templates through their whole life: a template is registered or written as a resource
 * file, Templates::Load turns it into a prototype object in the application's prototype scene, and
 * Instantiate copies that prototype into the active scene. The small components declared first
 * give the loader numbers, text, an enum, vectors, references, nested structs and lists to fill,
 * and their Fields methods tie JSON keys to members. Several tests start from the same WinPopup
 * JSON and change one thing about it or its path. Failures are checked through the captured log as
 * well as the result: a broken template gives an empty reference and an error, while one bad value
 * costs a warning and leaves the rest loaded.
 */
#include "Engine/Resources/Templates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Application/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Resources/Resources.h"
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

// The gap in the numbers matters: the template stores 3, which must reach Angry by value, as by
// position Angry would be 1.
enum class TestPopupMood { Calm = 0, Angry = 3 };

// A plain struct, not a component, visited through its own Fields. The view holds one directly and
// a list of them, so both nesting forms are covered. Currency starts as non-empty text so that a
// key left out of the JSON can be told from one that was read as empty.
struct TestPopupReward {
    int Amount = 0;
    std::string Currency = "coins";
    Ref<SceneObject> Icon;

    // These strings are the JSON keys and also appear in warnings, with the outer field in front,
    // as in 'Reward.Icon'. Renaming one means changing the templates and the expected log text
    // with it.
    void Fields(FieldVisitor& v) {
        v.Field("Amount", Amount);
        v.Field("Currency", Currency);
        v.Field("Icon", Icon);
    }
};

// WinPopup puts two of these on one object, so a reference to a button there needs an index to say
// which is meant.
class TestPopupButton : public Component {
public:
    int Id = 0;
    void Fields(FieldVisitor& v) override { v.Field("Id", Id); }
};

// The starting values of Count, Ratio and Title differ from zero and empty on purpose of
// comparison: the wrong-type test tells a field that was left alone from one that was overwritten
// with a blank value.
class TestPopupView : public Component {
public:
    int Count = 1;
    float Ratio = 0.25f;
    std::string Title = "untitled";
    TestPopupMood Mood = TestPopupMood::Calm;
    Vector3 Offset;
    Color Tint = Color::White();
    // Panel accepts a scene object, while Continue needs a component of one type. The loader has
    // to check the target's kind as well as its path.
    Ref<SceneObject> Panel;
    Ref<TestPopupButton> Continue;
    std::vector<Ref<SceneObject>> Slots;
    TestPopupReward Reward;
    std::vector<TestPopupReward> Extras;

    // Not listed in Fields, so a template has no key for it and its value comes from Awake.
    int AwakeCalls = 0;

    void Awake() override { ++AwakeCalls; }

    // The order here is free to differ from the order of keys in the JSON, since values are
    // matched by name.
    void Fields(FieldVisitor& v) override {
        v.Field("Count", Count);
        v.Field("Ratio", Ratio);
        v.Field("Title", Title);
        v.Field("Mood", Mood);
        v.Field("Offset", Offset);
        v.Field("Tint", Tint);
        v.Field("Panel", Panel);
        v.Field("Continue", Continue);
        v.Field("Slots", Slots);
        v.Field("Reward", Reward);
        v.Field("Extras", Extras);
    }
};

// Registration lets the "type" text in a template lead to the class. A name that isn't registered,
// such as TestNoSuchComponent below, is logged as an error and skipped.
ZK_REGISTER_COMPONENT(TestPopupButton);
ZK_REGISTER_COMPONENT(TestPopupView);

// The view on the root points into children that are built after it.
Json WinPopup() {
    // A "ref" path starts at the template's root: "" is the root itself and "Panel/Continue" its
    // grandchild. "component" and "index" then pick a component, counted from zero, so index 1 is
    // the button with Id 2. Reward has no Currency and the first extra has no Icon, which leaves
    // their defaults visible. The view is the second entry of "components", and the caching test
    // edits it by that position.
    return Json::parse(R"({
        "name": "WinPopup", "active": true, "layer": 0, "rect": false,
        "components": [
            {"type": "Transform", "fields": {"LocalPosition": {"x": 1, "y": 2, "z": 3}}},
            {"type": "TestPopupView", "enabled": true, "fields": {
                "Count": 7, "Ratio": 0.5, "Title": "You win", "Mood": 3,
                "Offset": {"x": 4, "y": 5, "z": 6}, "Tint": {"r": 1, "g": 0.5, "b": 0, "a": 1},
                "Panel": {"ref": "Panel"},
                "Continue": {"ref": "Panel/Continue", "component": "TestPopupButton", "index": 1},
                "Slots": [{"ref": ""}, null, {"ref": "Panel/Continue"}],
                "Reward": {"Amount": 50, "Icon": {"ref": "Panel"}},
                "Extras": [{"Amount": 1}, {"Amount": 2, "Currency": "gems", "Icon": {"ref": "Panel/Continue"}}]
            }}
        ],
        "children": [
            {"name": "Panel", "active": false, "layer": 5, "children": [
                {"name": "Continue", "components": [
                    {"type": "TestPopupButton", "fields": {"Id": 1}},
                    {"type": "TestPopupButton", "enabled": false, "fields": {"Id": 2}}
                ]}
            ]}
        ]
    })");
}

class TemplateTest : public zktest::EngineTest {};

// Checks the prototype piece by piece against WinPopup, then steps the application to show that
// running frames doesn't wake it.
TEST_F(TemplateTest, LoadBuildsAPrototypeWhoseFieldsCanBeReadWithoutWakingIt) {
    Templates::Register("Popups/WinPopup", WinPopup());
    Ref<SceneObject> prototype = Templates::Load("Popups/WinPopup");
    ASSERT_TRUE(prototype);

    EXPECT_EQ(prototype->Name(), "WinPopup");
    EXPECT_EQ(prototype->GetScene(), &App().PrototypeScene());
    // The template sets "active" to true on the root, so the false here comes from being a
    // prototype and not from the object's own flag.
    EXPECT_FALSE(prototype->ActiveInHierarchy());
    EXPECT_EQ(prototype->GetTransform().LocalPosition(), (Vector3{1, 2, 3}));

    SceneObject* panel = prototype->Find("Panel");
    SceneObject* cont = prototype->Find("Panel/Continue");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(cont, nullptr);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(panel->GetLayer(), 5);
    // The buttons come back in the order the template lists them. The enabled checks and the
    // Continue check below both depend on that.
    auto buttons = cont->GetComponents<TestPopupButton>();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_TRUE(buttons[0]->IsEnabled());
    EXPECT_FALSE(buttons[1]->IsEnabled());

    auto* view = prototype->GetComponent<TestPopupView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Count, 7);
    EXPECT_FLOAT_EQ(view->Ratio, 0.5f);
    EXPECT_EQ(view->Title, "You win");
    EXPECT_EQ(view->Mood, TestPopupMood::Angry);
    EXPECT_EQ(view->Offset, (Vector3{4, 5, 6}));
    EXPECT_EQ(view->Tint, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(view->Panel.Get(), panel);
    // Index 1 leads to the disabled button, under a panel that is itself inactive. Neither state
    // stops a reference from resolving.
    EXPECT_EQ(view->Continue.Get(), buttons[1]);
    ASSERT_EQ(view->Slots.size(), 3u);
    EXPECT_EQ(view->Slots[0].Get(), prototype.Get());
    // A null entry keeps its place as an empty reference. Dropping it would shrink the list to two
    // and move the last slot to index 1.
    EXPECT_FALSE(view->Slots[1]);
    EXPECT_EQ(view->Slots[2].Get(), cont);
    EXPECT_EQ(view->Reward.Amount, 50);
    // Reward in the template gives just Amount and Icon, so Currency keeps the default from the
    // struct.
    EXPECT_EQ(view->Reward.Currency, "coins");
    EXPECT_EQ(view->Reward.Icon.Get(), panel);
    ASSERT_EQ(view->Extras.size(), 2u);
    EXPECT_EQ(view->Extras[0].Amount, 1);
    EXPECT_FALSE(view->Extras[0].Icon);
    EXPECT_EQ(view->Extras[1].Currency, "gems");
    EXPECT_EQ(view->Extras[1].Icon.Get(), cont);

    // Prototypes never wake and are never listed among the scene's objects.
    Step(3);
    EXPECT_EQ(view->AwakeCalls, 0);
    EXPECT_EQ(SceneManager::FindObjectOfType<TestPopupView>(true), nullptr);
    // Zero also shows that null entries and left-out keys are accepted in silence, not reported as
    // mistakes.
    EXPECT_EQ(Logs().Count(LogLevel::Warning) + Logs().Count(LogLevel::Error), 0u);
}

// Compares two ways of changing the data: through Resources, which leaves the built prototype in
// place, and through Templates, which drops it.
TEST_F(TemplateTest, LoadIsCachedUntilTheTemplateIsRegisteredAgain) {
    Templates::Register("Popups/WinPopup", WinPopup());
    Ref<SceneObject> first = Templates::Load("Popups/WinPopup");
    ASSERT_TRUE(first);

    // A change underneath the cache is not seen: the template is built once.
    Json changed = WinPopup();
    // Position 1 is the view, after the Transform at position 0.
    changed["components"][1]["fields"]["Count"] = 99;
    Resources::RegisterJson("Popups/WinPopup", changed);
    Ref<SceneObject> again = Templates::Load("Popups//WinPopup/");
    // The path was asked for with a doubled and a trailing slash, so getting the same object back
    // shows that paths are normalized before the cache is searched.
    EXPECT_EQ(again.Get(), first.Get());
    EXPECT_EQ(again->GetComponent<TestPopupView>()->Count, 7);
    EXPECT_EQ(App().PrototypeScene().RootCount(), 1u);

    Templates::Register("Popups/WinPopup", changed);
    // Registering again destroys the old prototype at once, before the next Load, and references
    // to it turn empty. Code that holds a prototype must check it after a new registration.
    EXPECT_FALSE(first);
    Ref<SceneObject> replaced = Templates::Load("Popups/WinPopup");
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->GetComponent<TestPopupView>()->Count, 99);
    // Still one root, so the replaced prototype has left the scene and isn't kept beside the new
    // one.
    EXPECT_EQ(App().PrototypeScene().RootCount(), 1u);
}

// The registered JSON outlives the application, but the prototype belongs to the application's
// scene and goes with it. The template is registered once here and loaded under two applications.
TEST_F(TemplateTest, ANewApplicationBuildsItsOwnPrototype) {
    Templates::Register("Popups/WinPopup", WinPopup());
    Ref<SceneObject> old = Templates::Load("Popups/WinPopup");
    ASSERT_TRUE(old);
    DestroyApp();
    // The reference has to turn empty by itself. A cache that kept the old pointer would hand a
    // destroyed object to the next application.
    EXPECT_FALSE(old);

    Application next;
    Ref<SceneObject> fresh = Templates::Load("Popups/WinPopup");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->GetScene(), &next.PrototypeScene());
    EXPECT_EQ(fresh->GetComponent<TestPopupView>()->Count, 7);
}

TEST_F(TemplateTest, LoadsAFileUnderTheResourceRootNamedAfterItWhenUnnamed) {
    Json data = WinPopup();
    // Without a name the loader falls back to the last part of the path, so "Popups/FilePopup"
    // gives "FilePopup", with neither the folder nor the extension.
    data.erase("name");
    WriteResource("Popups/FilePopup.json", data.dump(2));

    Ref<SceneObject> prototype = Templates::Load("Popups/FilePopup");
    ASSERT_TRUE(prototype);
    EXPECT_EQ(prototype->Name(), "FilePopup");
    ASSERT_NE(prototype->GetComponent<TestPopupView>(), nullptr);
    EXPECT_EQ(prototype->GetComponent<TestPopupView>()->Title, "You win");
}

// A missing template is reported through the log and an empty reference, not by an exception.
TEST_F(TemplateTest, AMissingTemplateLogsAnErrorAndGivesNone) {
    EXPECT_FALSE(Templates::Load("Popups/Nope"));
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "Template Popups/Nope is missing"));

    // Not cached as a failure: a template that appears later is found.
    Templates::Register("Popups/Nope", WinPopup());
    EXPECT_TRUE(Templates::Load("Popups/Nope"));
}

TEST_F(TemplateTest, AMalformedTemplateLogsWhatIsWrongAndBuildsNothing) {
    // What is a piece of text that the error must contain, so each case checks that the message
    // points at the faulty part and not merely that something failed.
    struct Case {
        const char* Name;
        const char* Content;
        const char* What;
    };
    // ChildNotAnObject has a good root and a good first child before the bad entry. Together with
    // the root count of zero below, it shows that no half-built tree stays behind.
    const Case cases[] = {
        {"NotJson", R"({"name": )", "not valid JSON"},
        {"TopLevelList", R"([1, 2])", "top level"},
        {"ComponentsNotAList", R"({"components": {}})", "\"components\""},
        {"ChildNotAnObject", R"({"name": "Root", "children": [{"name": "A"}, 5]})", "a child"},
        {"ComponentWithoutType", R"({"components": [{"fields": {}}]})", "\"type\""},
        {"NameNotText", R"({"name": 3})", "\"name\""},
        {"FieldsNotAnObject", R"({"components": [{"type": "TestPopupView", "fields": [1]}]})", "\"fields\""},
        {"ActiveNotABool", R"({"children": [{"name": "A", "active": "yes"}]})", "\"active\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Without this, an error left by an earlier case could satisfy the checks of a later one.
        Logs().Clear();
        std::string path = std::string("Bad/") + c.Name;
        WriteResource(path + ".json", c.Content);
        // Declared outside the macro because EXPECT_NO_THROW runs its statement in a block of its
        // own, and a variable declared there would be gone by the next line.
        Ref<SceneObject> prototype;
        EXPECT_NO_THROW(prototype = Templates::Load(path));
        EXPECT_FALSE(prototype);
        EXPECT_TRUE(Logs().Contains(LogLevel::Error, "Template " + path + " is malformed"));
        EXPECT_TRUE(Logs().Contains(LogLevel::Error, c.What));
        EXPECT_EQ(App().PrototypeScene().RootCount(), 0u);
    }
}

TEST_F(TemplateTest, AValueOfTheWrongTypeWarnsAndTheFieldKeepsItsValue) {
    // Ratio is the one correct value and sits among the bad ones, so reading it proves that a
    // mismatch doesn't end the visit. Mood is given as text to show that enums are read from
    // numbers and not from enumerator names.
    Templates::Register("Popups/Typo", Json::parse(R"({"components": [{"type": "TestPopupView", "fields": {
        "Count": "many", "Ratio": 0.75, "Title": 4, "Offset": 3, "Mood": "angry",
        "Slots": {"ref": ""}, "Reward": 5, "Extras": [7]
    }}]})"));
    Ref<SceneObject> prototype = Templates::Load("Popups/Typo");
    ASSERT_TRUE(prototype);
    auto* view = prototype->GetComponent<TestPopupView>();
    ASSERT_NE(view, nullptr);

    EXPECT_FLOAT_EQ(view->Ratio, 0.75f);
    EXPECT_EQ(view->Count, 1);
    EXPECT_EQ(view->Title, "untitled");
    EXPECT_EQ(view->Offset, Vector3{});
    EXPECT_EQ(view->Mood, TestPopupMood::Calm);
    // An object where a list is wanted leaves the whole list as it was, which is empty.
    EXPECT_TRUE(view->Slots.empty());
    EXPECT_EQ(view->Reward.Amount, 0);
    // Here the value is a list and just its element is wrong. The list still grows to one entry,
    // which keeps the struct's defaults.
    ASSERT_EQ(view->Extras.size(), 1u);
    EXPECT_EQ(view->Extras[0].Currency, "coins");

    for (const char* field :
         {"'Count'", "'Title'", "'Offset'", "'Mood'", "'Slots'", "'Reward'", "'Extras[0]'"}) {
        SCOPED_TRACE(field);
        bool named = false;
        for (const auto& entry : Logs().Entries(LogLevel::Warning)) {
            // Both texts must be in the same message. Found in separate entries, they wouldn't
            // prove that the warning names the field and its template together.
            named = named || (entry.Message.find(field) != std::string::npos &&
                              entry.Message.find("Template Popups/Typo") != std::string::npos);
        }
        EXPECT_TRUE(named);
    }
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0u);
}

TEST_F(TemplateTest, AnUnknownComponentTypeIsSkippedAndTheRestLoads) {
    Templates::Register("Popups/Unknown", Json::parse(R"({"name": "Root", "components": [
        {"type": "Transform", "fields": {"LocalScale": {"x": 2, "y": 2, "z": 2}}},
        {"type": "TestNoSuchComponent", "fields": {"Count": 1}},
        {"type": "TestPopupView", "fields": {"Count": 9}}
    ], "children": [{"name": "Child", "components": [{"type": "TestNoSuchComponent"}]}]})"));
    Ref<SceneObject> prototype = Templates::Load("Popups/Unknown");
    ASSERT_TRUE(prototype);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "TestNoSuchComponent"));
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "Template Popups/Unknown"));
    // One error for the root's unknown component and one for the child's, so a repeated type isn't
    // reported just once per template.
    EXPECT_EQ(Logs().Count(LogLevel::Error), 2u);
    // The Transform counts as a component, so the two are the Transform and the view. The unknown
    // entry leaves no placeholder behind.
    EXPECT_EQ(prototype->Components().size(), 2u);
    EXPECT_EQ(prototype->GetTransform().LocalScale(), (Vector3{2, 2, 2}));
    ASSERT_NE(prototype->GetComponent<TestPopupView>(), nullptr);
    EXPECT_EQ(prototype->GetComponent<TestPopupView>()->Count, 9);
    EXPECT_NE(prototype->Find("Child"), nullptr);
}

TEST_F(TemplateTest, APathThatLeavesTheResourceRootIsRefused) {
    WriteResource("Secret.json", WinPopup().dump());
    // "Popups/../../Secret" goes down one folder and up two, ending one above the root. The double
    // backslashes in the source are single ones in the path, and that form is refused as well. The
    // last string gives its length as 3 because the constructor would otherwise stop at the zero
    // byte and leave "a".
    for (std::string path :
         {std::string("../Secret"), std::string("Popups/../../Secret"), std::string("/etc/passwd"),
          std::string("Popups\\..\\Secret"), std::string("a\0b", 3)}) {
        SCOPED_TRACE(path);
        Logs().Clear();
        Ref<SceneObject> prototype;
        EXPECT_NO_THROW(prototype = Templates::Load(path));
        EXPECT_FALSE(prototype);
        // The word sets this apart from the error for a missing template, which would also give an
        // empty reference.
        EXPECT_TRUE(Logs().Contains(LogLevel::Error, "refused"));
    }
    EXPECT_EQ(App().PrototypeScene().RootCount(), 0u);
}

TEST_F(TemplateTest, AReferenceThatCannotBeResolvedIsNoneWithAWarning) {
    // Five references fail, each in its own way: no such path, an object where a component is
    // wanted, an entry without "ref", a button index beyond the single button of Child, and plain
    // text instead of an object.
    Templates::Register("Popups/Dangling", Json::parse(R"({"name": "Root", "components": [
        {"type": "TestPopupView", "fields": {
            "Panel": {"ref": "Nowhere"},
            "Continue": {"ref": "Child"},
            "Slots": [{"ref": "Child"}, {"instance": 5}, {"ref": "Child", "component": "TestPopupButton", "index": 1}],
            "Reward": {"Icon": "Child"}
        }}], "children": [{"name": "Child", "components": [{"type": "TestPopupButton"}]}]})"));
    Ref<SceneObject> prototype = Templates::Load("Popups/Dangling");
    ASSERT_TRUE(prototype);
    auto* view = prototype->GetComponent<TestPopupView>();
    ASSERT_NE(view, nullptr);

    EXPECT_FALSE(view->Panel);
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "'Panel'"));
    // A scene object where a button is wanted: refused by type.
    EXPECT_FALSE(view->Continue);
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "'Continue'"));
    // Failed entries stay in the list as empty references, so the good one keeps index 0 and the
    // list its length of three.
    ASSERT_EQ(view->Slots.size(), 3u);
    EXPECT_EQ(view->Slots[0].Get(), prototype->Find("Child"));
    EXPECT_FALSE(view->Slots[1]);
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "'Slots[1]'"));
    EXPECT_FALSE(view->Slots[2]);
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "'Slots[2]'"));
    EXPECT_FALSE(view->Reward.Icon);
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "'Reward.Icon'"));
    // One warning for each failed reference: Panel, Continue, Slots[1], Slots[2] and Reward.Icon.
    // The valid Slots[0] must add none.
    EXPECT_EQ(Logs().Count(LogLevel::Warning), 5u);
}

// An object gets a RectTransform in two ways: by "rect": true, as the root does, or by listing the
// component, as Button does.
TEST_F(TemplateTest, RectObjectsGetARectTransformWithItsPlacement) {
    Templates::Register("Popups/Rects", Json::parse(R"({"name": "Canvas", "rect": true,
        "components": [{"type": "TestPopupView", "fields": {"Count": 2}}], "children": [
        {"name": "Button", "components": [{"type": "RectTransform", "fields": {
            "AnchoredPosition": {"x": 10, "y": 20}, "SizeDelta": {"x": 300, "y": 50}, "Pivot": {"x": 0, "y": 1}}}]},
        {"name": "Plain"}
    ]})"));
    Ref<SceneObject> prototype = Templates::Load("Popups/Rects");
    ASSERT_TRUE(prototype);
    EXPECT_NE(dynamic_cast<RectTransform*>(&prototype->GetTransform()), nullptr);
    ASSERT_NE(prototype->GetComponent<TestPopupView>(), nullptr);
    EXPECT_EQ(prototype->GetComponent<TestPopupView>()->Count, 2);
    auto* button = dynamic_cast<RectTransform*>(&prototype->Find("Button")->GetTransform());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->AnchoredPosition(), (Vector2{10, 20}));
    EXPECT_EQ(button->SizeDelta(), (Vector2{300, 50}));
    EXPECT_EQ(button->Pivot(), (Vector2{0, 1}));
    // Plain does neither and keeps an ordinary Transform, although its parent has a RectTransform.
    // The kind isn't inherited.
    EXPECT_EQ(dynamic_cast<RectTransform*>(&prototype->Find("Plain")->GetTransform()), nullptr);
}

TEST_F(TemplateTest, InstantiatingATemplateWakesTheCopyAndLeavesThePrototypeAsleep) {
    Templates::Register("Popups/WinPopup", WinPopup());
    Ref<SceneObject> prototype = Templates::Load("Popups/WinPopup");
    ASSERT_TRUE(prototype);

    Ref<SceneObject> copy = Instantiate(*prototype);
    ASSERT_TRUE(copy);
    // The prototype lives in the prototype scene, so the copy must be placed in the active scene
    // instead of following its source.
    EXPECT_EQ(copy->GetScene(), SceneManager::GetActiveScene());
    EXPECT_TRUE(copy->ActiveInHierarchy());
    auto* view = copy->GetComponent<TestPopupView>();
    ASSERT_NE(view, nullptr);
    // No frame has been stepped since the call, so Instantiate itself wakes the copy, and does so
    // once.
    EXPECT_EQ(view->AwakeCalls, 1);
    // References inside the tree are redirected to the copy's own children. Carried over
    // unchanged, they would lead to the sleeping prototype.
    EXPECT_EQ(view->Panel.Get(), copy->Find("Panel"));
    EXPECT_EQ(view->Continue.Get(), copy->Find("Panel/Continue")->GetComponents<TestPopupButton>()[1]);
    EXPECT_EQ(prototype->GetComponent<TestPopupView>()->AwakeCalls, 0);
}

}  // namespace
