/*
 * Works toggles, drop-downs, scroll views and listeners written in template data the way a user
 * would, with clicks and drags at screen positions. A test builds its control from the fixture's
 * elements, runs a frame where the control has to set itself up, sends pointer input and then
 * reads the control's state or the values its listeners received. Positions matter: input reaches
 * a control through the image lying under the pointer, so the coordinates in the clicks follow
 * from the rects given when the elements are made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"
#include "Tests/Support/UiFixture.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

class ControlsTest : public zktest::UiTest {
protected:
    Toggle& MakeToggle(const std::string& name, Vector2 min, ToggleGroup* group = nullptr) {
        SceneObject& o = Element(name, min, {100, 100});
        // The toggle needs an image on its object for clicks to land on.
        o.AddComponent<Image>();
        Toggle& t = o.AddComponent<Toggle>();
        t.SetGroup(group);
        return t;
    }

    // A vertical scroll view: a 200 x 600 viewport at the bottom left, content 1000 high, top aligned.
    ScrollRect& VerticalList(ScrollRect::MovementType movement) {
        SceneObject& view = Element("Scroll", {0, 0}, {200, 600});
        // Makes the view's surface catch the pointer, since the content has no image of its own.
        view.AddComponent<Image>();
        view.AddComponent<RectMask2D>();
        SceneObject& content = Element("Content", {0, 0}, {200, 1000}, &view);
        auto& rect = RectOf(content);
        // Anchored along the viewport's top edge with the pivot at its own top: a y of 0 shows the
        // start of the content, and a positive y moves it up to reveal what lies below. The width
        // offset of 0 makes it as wide as the viewport.
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, 1000});
        rect.SetAnchoredPosition({0, 0});
        ScrollRect& scroll = view.AddComponent<ScrollRect>();
        scroll.Content = &rect;
        scroll.Horizontal = false;
        scroll.Movement = movement;
        return scroll;
    }
    // How far the content has moved up. Within its limits this runs from 0 to 400, the 1000 of
    // content less the 600 in view.
    float ContentY(ScrollRect& s) { return s.Content->AnchoredPosition().y; }
};

TEST_F(ControlsTest, TogglesOfAGroupTurnEachOtherOffAndTheLastOneStaysOnUnlessNoneIsAllowed) {
    ToggleGroup& group = Element("Group", {0, 0}, {10, 10}).AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle("A", {0, 0}, &group);
    Toggle& b = MakeToggle("B", {200, 0}, &group);
    std::vector<std::string> changes;
    a.OnValueChanged.AddListener([&](bool on) { changes.push_back(std::string("A ") + (on ? "on" : "off")); });
    b.OnValueChanged.AddListener([&](bool on) { changes.push_back(std::string("B ") + (on ? "on" : "off")); });
    Step();  // the group starts with one on
    EXPECT_TRUE(a.IsOn());
    Click({250, 50});
    // The toggle that loses reports before the one that wins. "A on" comes from the group's own
    // choice in the first frame.
    EXPECT_EQ(changes, (std::vector<std::string>{"A on", "A off", "B on"}));
    // Clicking the toggle that is already on changes nothing while the group demands one on. The
    // same click turns it off once AllowSwitchOff is set.
    Click({250, 50});
    EXPECT_TRUE(b.IsOn());
    group.AllowSwitchOff = true;
    Click({250, 50});
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(ControlsTest, ADropDownListsItsOptionsAndTakesTheOneChosen) {
    Dropdown& dropdown = ElementWith<Dropdown>("Dropdown", {0, 0}, {300, 80});
    dropdown.GetSceneObject().AddComponent<Image>();
    dropdown.CaptionText = &ElementWith<TextLabel>("Caption", {0, 0}, {300, 80}, &dropdown.GetSceneObject());
    SceneObject& list = Element("Template", {0, 100}, {300, 400}, &dropdown.GetSceneObject());
    SceneObject& item = Element("Item", {0, 0}, {300, 80}, &list);
    item.AddComponent<Image>();
    item.AddComponent<Toggle>();
    ElementWith<TextLabel>("Text", {0, 0}, {300, 80}, &item);
    // The template is a pattern for the list that opens, not something to show, so it is switched
    // off.
    list.SetActive(false);
    dropdown.Template = &RectOf(list);
    dropdown.Options = {{"English", {}}, {"Deutsch", {}}, {"Français", {}}};
    int chosen = -1;
    dropdown.OnValueChanged.AddListener([&](int v) { chosen = v; });
    // The caption takes the first option's text in this frame; nothing has been chosen yet.
    Step();
    EXPECT_EQ(dropdown.CaptionText->Text, "English");

    Click({150, 40});
    // Stops the test if the list did not open, because List() is used on the next line.
    ASSERT_TRUE(dropdown.IsExpanded());
    // The list holds one copy of the template's item per option, and the copy for the current
    // value is on.
    std::vector<Toggle*> items = dropdown.List()->GetComponentsInChildren<Toggle>();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0]->IsOn());
    EXPECT_EQ(items[2]->GetComponentInChildren<TextLabel>()->Text, "Français");
    // The third item lies 160 below the first: move it where a click finds it.
    RectOf(items[2]->GetSceneObject()).SetAnchoredPosition({0, 300});
    // The list starts at y 100, the item was moved to 300 within it, and 40 is half of its height
    // of 80.
    Click({150, 100 + 300 + 40});
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(dropdown.CaptionText->Text, "Français");
    EXPECT_FALSE(dropdown.IsExpanded());
    // An index beyond the three options does not get through: the value stays at 2, the last valid
    // one.
    dropdown.SetValue(7);
    EXPECT_EQ(dropdown.Value(), 2);
}

TEST_F(ControlsTest, AScrollViewFollowsADragAndKeepsWithinItsMovement) {
    struct Case {
        ScrollRect::MovementType Movement;
        float Dragged;
        float Settled;
    };
    using M = ScrollRect::MovementType;
    // The content already shows its top: a drag downwards pulls it past the viewport's edge.
    for (const Case& c : {Case{M::Unrestricted, -80, -80}, Case{M::Clamped, 0, 0}, Case{M::Elastic, -80, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.Movement));
        ScrollRect& scroll = VerticalList(c.Movement);
        // Without this the content would glide on after release and blur the settled position.
        scroll.Inertia = false;
        MouseDown({100, 400});
        MouseMove({100, 380});  // the drag begins here, past the threshold
        // The offset counts from 380, where the drag began, and not from the press at 400: 300 -
        // 380 = -80.
        MouseMove({100, 300});
        if (c.Movement == M::Elastic) {
            // Resisted: less than the pointer's 80, but some.
            EXPECT_LT(ContentY(scroll), -5);
            EXPECT_GT(ContentY(scroll), c.Dragged);
        } else {
            EXPECT_NEAR(ContentY(scroll), c.Dragged, 1e-3);
        }
        MouseUp({100, 300});
        // Gives the elastic case time to spring back; the other two must not move during it.
        Step(120);
        EXPECT_NEAR(ContentY(scroll), c.Settled, 1e-2);
        // Destroy is deferred, so the frame after it clears the old view away before the next case
        // puts one in the same place.
        Destroy(&scroll.GetSceneObject());
        Step();
    }
}

TEST_F(ControlsTest, AScrollViewsNormalisedPositionRunsOverItsHiddenLength) {
    ScrollRect& scroll = VerticalList(ScrollRect::MovementType::Clamped);
    // At the top of the content.
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);
    scroll.SetVerticalNormalizedPosition(0);
    // Position 0 is the bottom, with the whole hidden 400 scrolled past.
    EXPECT_NEAR(ContentY(scroll), 400, 1e-3);
    scroll.SetVerticalNormalizedPosition(0.25f);
    // Position runs opposite to the offset: (1 - 0.25) * 400 = 300.
    EXPECT_NEAR(ContentY(scroll), 300, 1e-3);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.25f, 1e-5);
}

TEST_F(ControlsTest, AScrollViewKeepsItsVelocityAfterADragAndSlowsDown) {
    // Unrestricted, so that no edge stops the glide being measured.
    ScrollRect& scroll = VerticalList(ScrollRect::MovementType::Unrestricted);
    Drag({100, 200}, {100, 400}, 4);
    float released = ContentY(scroll);
    EXPECT_GT(scroll.Velocity().y, 0);
    Step(10);
    float later = ContentY(scroll);
    EXPECT_GT(later, released);
    // Long enough for the speed to reach zero and not merely become small.
    Step(600);
    EXPECT_FLOAT_EQ(scroll.Velocity().y, 0);
}

TEST_F(ControlsTest, AuthoredListenersCallComponentMethodsByName) {
    // The button makes three calls on its sibling: a good one, one to a method that does not exist
    // and one with a value SetIsOn does not take. The sibling is listed after the button, so its
    // reference can be resolved only once both exist.
    Templates::Register("Prefabs/UI/Test/Panel",
                        Json::parse(R"({
        "name": "Panel", "rect": true,
        "children": [
          {"name": "Button", "rect": true, "components": [
            {"type": "RectTransform", "fields": {"AnchorMin": {"x": 0, "y": 0}, "AnchorMax": {"x": 0, "y": 0},
              "Pivot": {"x": 0, "y": 0}, "SizeDelta": {"x": 100, "y": 100}}},
            {"type": "Image"},
            {"type": "Button", "fields": {"OnClick": {"Calls": [
              {"Target": {"ref": "Toggle", "component": "Toggle"}, "Method": "SetIsOn", "Argument": 1, "Bool": true},
              {"Target": {"ref": "Toggle", "component": "Toggle"}, "Method": "NoSuchMethod"},
              {"Target": {"ref": "Toggle", "component": "Toggle"}, "Method": "SetIsOn", "Argument": 4, "String": "x"}
            ]}}}
          ]},
          {"name": "Toggle", "rect": true, "components": [{"type": "Toggle"}]}
        ]})"));
    Ref<SceneObject> panel = Instantiate(*Templates::Load("Prefabs/UI/Test/Panel"), &CanvasObject());
    ASSERT_TRUE(panel);
    auto& rect = RectOf(*panel);
    // Puts the panel's lower left corner at that of the canvas. The button is anchored there with
    // a size of 100 x 100, so a click at {50, 50} hits it.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({0, 0});
    Toggle* toggle = panel->Find("Toggle")->GetComponent<Toggle>();
    Click({50, 50});
    // The bad calls are logged and skipped; they neither undo the good call nor stop the click.
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "calls 'NoSuchMethod', which Toggle on 'Toggle' does not have"));
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "gives 'SetIsOn' on 'Toggle' a value it does not take"));
    // Each bad call is reported once.
    size_t errors = Logs().Count(LogLevel::Error);
    // Turned off by hand so that the second click has something to show: the good call must work
    // again while the error count stays the same.
    toggle->SetIsOn(false);
    Click({50, 50});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(Logs().Count(LogLevel::Error), errors);
}

}  // namespace
}  // namespace engine
