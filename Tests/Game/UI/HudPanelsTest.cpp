// The HUD's resource and unit panels as they ship in the level HUD.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Scene/Transform.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Game/Events/EventShowResourceInfoTooltip.h"
#include "Source/Game/Logic/EventResourceChanged.h"
#include "Source/Game/PrefabPath.h"
#include "Source/Game/UI/Hud/GameHud.h"
#include "Source/Game/UI/Hud/HudPanels.h"
#include "Tests/Game/UI/LevelHudFixture.h"

namespace game::testing {
namespace {

// Shows the level HUD and reads its panels by child path. Tests write to the level's resource and
// unit tables directly and expect the rows to follow.
class HudPanelsTest : public LevelHudTest {
protected:
    // Also brings a hidden HUD back. Tests keep using panel references taken before the hide, so
    // they count on the same HUD object returning.
    GameHud& ShowHud() {
        Manager().ShowPopup(PopupType::GameHud);
        return Popup<GameHud>(PopupType::GameHud);
    }
    ResourcesPanel& Resources(GameHud& hud) { return *Child(hud, "Panel/ResourcesPanel").GetComponent<ResourcesPanel>(); }
    UnitsPanel& Units(GameHud& hud) { return *Child(hud, "Panel/UnitsPanel").GetComponent<UnitsPanel>(); }
    static std::string Text(engine::Component& row, const std::string& child) {
        return row.GetSceneObject().Find(child)->GetComponent<engine::TextLabel>()->Text;
    }
    // The rows under a layout, in their order, by the kind each stands for.
    template <class Row>
    static std::vector<int> Order(engine::Component& panel) {
        std::vector<int> kinds;
        engine::SceneObject* layout = panel.GetSceneObject().Find("Layout");
        for (size_t i = 0; i < layout->ChildCount(); ++i) {
            engine::SceneObject* child = &layout->GetChild(i);
            // Only switched-on children that carry a Row count, so an inactive row left in the
            // layout does not disturb the order.
            if (Row* row = child->GetComponent<Row>(); row && child->ActiveSelf()) {
                kinds.push_back(static_cast<int>(row->Type()));
            }
        }
        return kinds;
    }
    // Gain effects showing beside the panel.
    std::vector<ResourceIncomeEffect*> Effects(GameHud& hud) {
        std::vector<ResourceIncomeEffect*> out;
        engine::SceneObject& panel = Child(hud, "Panel");
        for (size_t i = 0; i < panel.ChildCount(); ++i) {
            engine::SceneObject* child = &panel.GetChild(i);
            // An ended effect may stay a child of the panel; being inactive keeps it out of the
            // list.
            if (auto* effect = child->GetComponent<ResourceIncomeEffect>(); effect && child->ActiveSelf()) {
                out.push_back(effect);
            }
        }
        return out;
    }
    // Writes the new amount, then publishes the change with the old one, which must be read before
    // Set replaces it. The row's number follows the table, while the floating gain comes from the
    // event: 4 to 9 floats "+5". For a type with no entry, previous stays 0.
    void Change(ResourceType type, int32_t value) {
        int64_t previous = 0;
        Level().Resources.TryGetValue(type, previous);
        Level().Resources.Set(type, value);
        ViewEventBus::Publish(EventResourceChanged(type, value, static_cast<int32_t>(previous)));
    }
};

TEST_F(HudPanelsTest, ResourceRowsFollowTheLevelsResourcesInTheirOrder) {
    Level().Resources.Set(ResourceType::Wood, 30);
    Level().Resources.Set(ResourceType::None, 1);
    Level().Resources.Set(ResourceType::Water, 10);
    GameHud& hud = ShowHud();
    ResourcesPanel& panel = Resources(hud);
    // Wood (2) stands before Water (1) because it was set first: rows follow the order of entry,
    // not the enum. None has an entry but gets no row.
    EXPECT_EQ(Order<ResourceWidget>(panel), (std::vector<int>{2, 1}));
    EXPECT_EQ(Text(*panel.Row(ResourceType::Wood), "Amount"), "30");
    // With the HUD showing, a new type adds its row at the end, and a changed amount leaves its
    // row in place.
    Level().Resources.Set(ResourceType::Iron, 5);
    Level().Resources.Set(ResourceType::Wood, 31);
    EXPECT_EQ(Order<ResourceWidget>(panel), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(Text(*panel.Row(ResourceType::Wood), "Amount"), "31");
    EXPECT_EQ(panel.Row(ResourceType::None), nullptr);
}

TEST_F(HudPanelsTest, AGainFloatsOverItsRowAndASpendOnlyChangesTheNumber) {
    Level().Resources.Set(ResourceType::Water, 10);
    Level().Resources.Set(ResourceType::Wood, 10);
    GameHud& hud = ShowHud();
    ResourcesPanel& panel = Resources(hud);
    // 10 to 4 is a spend: the number changes and nothing floats.
    Change(ResourceType::Wood, 4);
    EXPECT_EQ(Text(*panel.Row(ResourceType::Wood), "Amount"), "4");
    EXPECT_TRUE(Effects(hud).empty());
    Change(ResourceType::Wood, 9);
    std::vector<ResourceIncomeEffect*> effects = Effects(hud);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(Text(*effects[0], "Text"), "+5");
    // The effect is a child of the outer panel, not of the row, so its place is compared in world
    // coordinates.
    const engine::Vector3 at = panel.Row(ResourceType::Wood)->WorldPosition();
    EXPECT_NEAR(effects[0]->WorldPosition().x, at.x, 1e-3);
    EXPECT_NEAR(effects[0]->WorldPosition().y, at.y, 1e-3);
    // Its animation's end gives it back; the next gain reuses it.
    effects[0]->EffectEnd();
    EXPECT_TRUE(Effects(hud).empty());
    Change(ResourceType::Water, 12);
    ASSERT_EQ(Effects(hud).size(), 1u);
    EXPECT_EQ(Effects(hud)[0], effects[0]);
    EXPECT_EQ(Text(*effects[0], "Text"), "+2");
}

TEST_F(HudPanelsTest, TheGainEffectEndsByItsOwnAnimation) {
    // An entry of 0 is enough for a row, so the gain of 3 has one to float over.
    Level().Resources.Set(ResourceType::Iron, 0);
    GameHud& hud = ShowHud();
    Change(ResourceType::Iron, 3);
    ASSERT_EQ(Effects(hud).size(), 1u);
    Step(60);  // the effect's template plays for 0.8 s
    EXPECT_TRUE(Effects(hud).empty());
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(HudPanelsTest, ATappedRowAsksForItsResourcesTooltip) {
    Level().Resources.Set(ResourceType::Iron, 1);
    GameHud& hud = ShowHud();
    // Listening has to start before the press, or the event would go by unheard.
    Heard<EventShowResourceInfoTooltip> asked;
    Resources(hud).Row(ResourceType::Iron)->GetSceneObject().GetComponent<engine::Button>()->Press();
    ASSERT_EQ(asked.Events.size(), 1u);
    EXPECT_EQ(asked.Events[0].ResourceType, ResourceType::Iron);
}

TEST_F(HudPanelsTest, ThePanelSwitchedOffAloneRebuildsItsRowsButTheHudsHideKeepsThem) {
    Level().Resources.Set(ResourceType::Water, 1);
    Level().Resources.Set(ResourceType::Wood, 2);
    GameHud& hud = ShowHud();
    ResourcesPanel& panel = Resources(hud);
    ResourceWidget* water = panel.Row(ResourceType::Water);

    hud.Hide();
    // Changed while the HUD is hidden. The kept row must show 7 once the HUD is back, and be the
    // same widget as before.
    Level().Resources.Set(ResourceType::Water, 7);
    ShowHud();
    EXPECT_EQ(panel.Row(ResourceType::Water), water);
    EXPECT_EQ(Text(*water, "Amount"), "7");
    EXPECT_EQ(panel.RowCount(), 2u);

    panel.SetEnabled(false);
    EXPECT_EQ(panel.RowCount(), 0u);
    // Removed while the panel is off, so the rebuilt rows must come from the level as it is now:
    // only Wood is left.
    Level().Resources.Remove(ResourceType::Water);
    panel.SetEnabled(true);
    EXPECT_EQ(Order<ResourceWidget>(panel), (std::vector<int>{2}));
    // A switched-off panel hears no gains.
    panel.SetEnabled(false);
    // 2 to 9 would float "+7" if the panel were listening.
    Change(ResourceType::Wood, 9);
    EXPECT_TRUE(Effects(hud).empty());
}

TEST_F(HudPanelsTest, UnitRowsShowCountOverCapacityInTheMaxColourOnceFull) {
    struct Case {
        int Count;  // -1: no count entry
        int Capacity;
        const char* Text;
        bool Max;
    };
    // Full means the count has reached the capacity, so 6/5 and 0/0 take the max colour too. A
    // missing count reads as 0.
    const Case cases[] = {{3, 5, "3/5", false}, {5, 5, "5/5", true}, {6, 5, "6/5", true},
                          {-1, 4, "0/4", false}, {0, 0, "0/0", true}};
    GameHud& hud = ShowHud();
    UnitsPanel& panel = Units(hud);
    for (const Case& c : cases) {
        Level().UnitsCount.Clear();
        Level().UnitsCapacity.Clear();
        // Hiding drops the rows of the case before, so each case starts without an Archer row.
        hud.Hide();
        ShowHud();
        if (c.Count >= 0) {
            Level().UnitsCount.Set(UnitType::Archer, c.Count);
        }
        // It is the capacity entry that brings the row; the count set before it must already be in
        // the label.
        Level().UnitsCapacity.Set(UnitType::Archer, c.Capacity);
        UnitCapacityWidget* row = panel.Row(UnitType::Archer);
        ASSERT_NE(row, nullptr);
        auto* label = row->GetSceneObject().Find("Text")->GetComponent<engine::TextLabel>();
        EXPECT_EQ(label->Text, c.Text);
        const engine::Color maxColour{1, 0.41f, 0.41f, 1};
        // Compares in both directions, so a row that is not full must not wear the max colour
        // either.
        EXPECT_EQ(label->GetColor() == maxColour, c.Max) << c.Text;
    }
}

TEST_F(HudPanelsTest, UnitRowsComeWithCapacityEntriesInTheirOrderAndFollowTheCount) {
    Level().UnitsCapacity.Set(UnitType::Mage, 2);
    Level().UnitsCount.Set(UnitType::Rooster, 3);  // a count without a capacity gets no row
    GameHud& hud = ShowHud();
    UnitsPanel& panel = Units(hud);
    // Mage is 5 and Swordsman, added below, is 2: again the order of entry and not of the enum.
    EXPECT_EQ(Order<UnitCapacityWidget>(panel), (std::vector<int>{5}));
    Level().UnitsCapacity.Set(UnitType::Swordsman, 4);
    EXPECT_EQ(Order<UnitCapacityWidget>(panel), (std::vector<int>{5, 2}));
    Level().UnitsCount.Set(UnitType::Mage, 1);
    EXPECT_EQ(Text(*panel.Row(UnitType::Mage), "Text"), "1/2");
    // A capacity that drops to 0 keeps its row.
    Level().UnitsCapacity.Set(UnitType::Swordsman, 0);
    EXPECT_EQ(Order<UnitCapacityWidget>(panel), (std::vector<int>{5, 2}));

    // Hidden, the rows let go of the level; shown again, they are built afresh.
    hud.Hide();
    EXPECT_EQ(panel.RowCount(), 0u);
    UnitCapacityWidget* released = nullptr;
    // The level changes while no row listens; the row built on the next showing must read 2/2 from
    // the table.
    Level().UnitsCount.Set(UnitType::Mage, 2);
    ShowHud();
    released = panel.Row(UnitType::Mage);
    ASSERT_NE(released, nullptr);
    EXPECT_EQ(Text(*released, "Text"), "2/2");
    // Swordsman's entry with capacity 0 brings a row in the rebuild as well, so having an entry
    // decides, not its size.
    EXPECT_EQ(Order<UnitCapacityWidget>(panel), (std::vector<int>{5, 2}));
}

TEST_F(HudPanelsTest, ARowTemplateThatCannotBeUsedCostsTheRowNotTheWrite) {
    // Puts a template without a ResourceWidget in place of the usual one. It is registered before
    // the HUD is shown, so the first row already meets it.
    engine::Resources::RegisterJson(PrefabPath::UI_ResourceWidget,
                                    {{"name", "ResourceWidget"}, {"components", Json::array({Box(0, 0, 10, 10)})}});
    GameHud& hud = ShowHud();
    // This write makes the panel try to build a row. The failure ends in the log and does not
    // reach the writer, so the level still holds 4.
    EXPECT_NO_THROW(Level().Resources.Set(ResourceType::Water, 4));
    EXPECT_EQ(Resources(hud).Row(ResourceType::Water), nullptr);
    EXPECT_EQ(Level().Resources.Get(ResourceType::Water), 4);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "The HUD cannot show a resource row"));
}

}  // namespace
}  // namespace game::testing
