#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Input/Touch.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEventData.h"
#include "Tests/Support/Recorder.h"
#include "Tests/Support/UiFixture.h"

namespace engine {
namespace {

// Records every pointer event it gets as "<name>.<event>".
class PointerProbe : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
public:
    zktest::EventLog* Log = nullptr;
    bool Hover = false;

    void OnPointerDown(PointerEventData& d) override { Add("down", d); }
    void OnPointerUp(PointerEventData& d) override { Add("up", d); }
    void OnPointerClick(PointerEventData& d) override { Add("click", d); }
    void OnBeginDrag(PointerEventData& d) override { Add("begin", d); }
    void OnDrag(PointerEventData& d) override { Add("drag", d); }
    void OnEndDrag(PointerEventData& d) override { Add("end", d); }
    void OnPointerEnter(PointerEventData& d) override {
        if (Hover) {
            Add("enter", d);
        }
    }
    void OnPointerExit(PointerEventData& d) override {
        if (Hover) {
            Add("exit", d);
        }
    }

private:
    void Add(const char* what, const PointerEventData& d) {
        if (Log) {
            Log->Add(GetSceneObject().Name() + "." + what + (d.PointerId >= 0 ? "#" + std::to_string(d.PointerId) : ""));
        }
    }
};

// Takes presses and clicks, never drags.
class PressProbe : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    zktest::EventLog* Log = nullptr;
    void OnPointerDown(PointerEventData&) override { Log->Add(GetSceneObject().Name() + ".down"); }
    void OnPointerUp(PointerEventData&) override { Log->Add(GetSceneObject().Name() + ".up"); }
    void OnPointerClick(PointerEventData&) override { Log->Add(GetSceneObject().Name() + ".click"); }
};

using Events = std::vector<std::string>;

class PointerEventsTest : public zktest::UiTest {
protected:
    PointerProbe& Probe(const std::string& name, Vector2 min, Vector2 size, SceneObject* parent = nullptr) {
        SceneObject& o = Element(name, min, size, parent);
        o.AddComponent<Image>();
        auto& p = o.AddComponent<PointerProbe>();
        p.Log = &_log;
        return p;
    }
    zktest::EventLog _log;
};

TEST_F(PointerEventsTest, ATapIsDownThenAtReleaseClickThenUp) {
    Probe("Box", {0, 0}, {100, 100});
    Click({50, 50});
    EXPECT_EQ(_log.Events, (Events{"Box.down", "Box.click", "Box.up"}));
}

struct DragCase {
    const char* Name;
    Vector2 To;
    Events Expected;
};

TEST_F(PointerEventsTest, ADragBeginsPastTheThresholdAndThenGivesNoClick) {
    for (const DragCase& c : {
             DragCase{"within the threshold", {59, 50}, {"Box.down", "Box.click", "Box.up"}},
             DragCase{"past the threshold",
                      {61, 50},
                      {"Box.down", "Box.begin", "Box.drag", "Box.up", "Box.end"}},
         }) {
        SCOPED_TRACE(c.Name);
        _log.Clear();
        PointerProbe& box = Probe("Box", {0, 0}, {100, 100});
        MouseDown({50, 50});
        MouseMove(c.To);
        MouseUp(c.To);
        EXPECT_EQ(_log.Events, c.Expected);
        Destroy(&box.GetSceneObject());
        Step();
    }
}

TEST_F(PointerEventsTest, AReleaseAwayFromThePressGivesNoClickButStillTheUp) {
    SceneObject& a = Element("A", {0, 0}, {100, 100});
    a.AddComponent<Image>();
    a.AddComponent<PressProbe>().Log = &_log;
    SceneObject& b = Element("B", {200, 0}, {100, 100});
    b.AddComponent<Image>();
    b.AddComponent<PressProbe>().Log = &_log;
    MouseDown({50, 50});
    MouseUp({250, 50});
    EXPECT_EQ(_log.Events, (Events{"A.down", "A.up"}));
}

TEST_F(PointerEventsTest, EventsGoToTheNearestElementAboveTheHitThatTakesThem) {
    PointerProbe& parent = Probe("Parent", {0, 0}, {300, 300});
    ElementWith<Image>("Child", {0, 0}, {100, 100}, &parent.GetSceneObject());
    Click({50, 50});
    EXPECT_EQ(_log.Events, (Events{"Parent.down", "Parent.click", "Parent.up"}));
}

TEST_F(PointerEventsTest, ADragTakenByAParentReleasesThePressedChildAtOnce) {
    PointerProbe& strip = Probe("Strip", {0, 0}, {600, 200});
    SceneObject& card = Element("Card", {0, 0}, {100, 100}, &strip.GetSceneObject());
    card.AddComponent<Image>();
    card.AddComponent<PressProbe>().Log = &_log;
    MouseDown({50, 50});
    MouseMove({80, 50});
    MouseMove({120, 50});
    MouseUp({120, 50});
    EXPECT_EQ(_log.Events, (Events{"Card.down", "Strip.begin", "Card.up", "Strip.drag", "Strip.drag", "Strip.end"}));
}

TEST_F(PointerEventsTest, EveryFingerIsAPointerOfItsOwn) {
    Probe("Left", {0, 0}, {100, 100});
    Probe("Right", {500, 0}, {100, 100});
    Input::FeedTouch(3, TouchPhase::Began, {50, 50});
    Input::FeedTouch(7, TouchPhase::Began, {550, 50});
    Step();
    Input::FeedTouch(7, TouchPhase::Ended, {550, 50});
    Step();
    Input::FeedTouch(3, TouchPhase::Ended, {50, 50});
    Step();
    EXPECT_EQ(_log.Events, (Events{"Left.down#3", "Right.down#7", "Right.click#7", "Right.up#7", "Left.click#3",
                                   "Left.up#3"}));
    EXPECT_EQ(EventSystem::Pointer(3), nullptr);
}

TEST_F(PointerEventsTest, TheMouseEntersAndExitsAsItMoves) {
    PointerProbe& outer = Probe("Outer", {0, 0}, {200, 200});
    outer.Hover = true;
    Probe("Inner", {0, 0}, {100, 100}, &outer.GetSceneObject()).Hover = true;
    MouseMove({150, 150});
    MouseMove({50, 50});
    MouseMove({500, 500});
    EXPECT_EQ(_log.Events, (Events{"Outer.enter", "Inner.enter", "Inner.exit", "Outer.exit"}));
}

TEST_F(PointerEventsTest, AButtonIsPressedWhileHeldAndClicksOnlyWhileInteractable) {
    Button& button = ElementWith<Button>("Button", {0, 0}, {100, 100});
    button.GetSceneObject().AddComponent<Image>();
    button.TargetGraphic = button.GetComponent<Image>();
    int clicks = 0;
    button.OnClick.AddListener([&] { ++clicks; });
    Step();
    MouseDown({50, 50});
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Pressed);
    MouseUp({50, 50});
    EXPECT_EQ(clicks, 1);
    // Released over it: it keeps the selection.
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Selected);
    Click({500, 500});
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Normal);

    button.SetInteractable(false);
    Click({50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Disabled);
    button.SetInteractable(true);

    SceneObject& holder = Element("Holder", {0, 0}, {10, 10});
    button.GetSceneObject().SetParent(&holder, true);
    CanvasGroup& group = holder.AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Disabled);
    Click({50, 50});
    EXPECT_EQ(clicks, 1);
    // The tint of the disabled state, once it has faded there.
    Step(10);
    EXPECT_EQ(button.GetComponent<Image>()->GetTint(), button.Colors.DisabledColor);
}

}  // namespace
}  // namespace engine
