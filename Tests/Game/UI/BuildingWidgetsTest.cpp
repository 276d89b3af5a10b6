/*
 * Checks the building UI from the outside: each test fills an origin, a card or an event by hand,
 * lets a widget bind to it, then reads which scene objects are active and what the labels show.
 * Most widgets come from the view pool through Take; the panel, the tooltip and the destroy button
 * are built directly. Changes reach a widget through observable values or the event bus, so the
 * order inside a test matters: a value set before binding checks the first read, one set
 * afterwards checks the reaction. Level state, view variables and the bus are shared with the
 * widgets rather than passed to them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Core/Pools/ViewGenerator.h"
#include "Source/Game/Buildings/BuildingCardOrigin.h"
#include "Source/Game/Buildings/BuildingViewOrigin.h"
#include "Source/Game/Buildings/EventActivateBuildingTooltip.h"
#include "Source/Game/Buildings/EventPointerDownOnBuildingCard.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneUpgradeOrigin.h"
#include "Source/Game/Logic/ActivationZone/EventRequestTryUpgradeZone.h"
#include "Source/Game/PrefabPath.h"
#include "Source/Game/TutorialCommonVars.h"
#include "Source/Game/UI/Buildings/ActivationZoneUpgradeItemView.h"
#include "Source/Game/UI/Buildings/BuildingCardWidget.h"
#include "Source/Game/UI/Buildings/BuildingCardsPanel.h"
#include "Source/Game/UI/Buildings/BuildingInfoTooltip.h"
#include "Source/Game/UI/Buildings/BuildingUIWidget.h"
#include "Source/Game/UI/Buildings/CurrencyCostWidget.h"
#include "Source/Game/UI/Buildings/ResourceCostWidget.h"
#include "Source/Game/UI/Buttons/ExtendedButton.h"
#include "Source/Game/ViewVars.h"
#include "Tests/Support/BuildingTables.h"
#include "Tests/Support/FieldWorld.h"

namespace {

using engine::LogLevel;
using game::BuildingProductionType;
using game::BuildingViewOrigin;
using game::ResourceType;

class BuildingWidgetsTest : public zktest::FieldWorldTest {
protected:
    // GoogleTest builds a new fixture object for each test, so Boot runs again before each test
    // body and the tests need no boot call of their own.
    BuildingWidgetsTest() { Boot(); }

    // Throws instead of asserting because the ASSERT macros need a function that returns void, and
    // this one returns a reference. The exception ends the test before a null view could be used,
    // and its message names the path.
    template <class T>
    static T& Take(const char* path) {
        T* view = game::ViewGenerator::GetOrCreateItemView<T>(path);
        if (!view) {
            throw std::runtime_error(std::string("no view from ") + path);
        }
        return *view;
    }

    // False means either that the path finds nothing or that the object or one of its parents is
    // inactive. Where a check here expects false, the same path is expected to be shown by another
    // check, which proves that the path exists.
    static bool Shown(const char* path, const engine::Component& owner) {
        const engine::SceneObject* object = owner.GetSceneObject().Find(path);
        return object && object->ActiveInHierarchy();
    }
};

TEST_F(BuildingWidgetsTest, EveryTemplateLoadsCleanly) {
    for (const char* path : {game::PrefabPath::UI_BuildingUIWidget, game::PrefabPath::UI_BuildingCardWidget,
                             game::PrefabPath::UI_ResourceCostWidget, game::PrefabPath::UI_CurrencyCostWidget,
                             "Prefabs/UI/ResourceCostBlackWidget", "Prefabs/UI/CurrencyCostBlackWidget",
                             "Prefabs/UI/BuildingDraggableItemUI"}) {
        // Asking for the IView base lets one loop cover widgets of different types. The path is
        // streamed into the failure so that the bad template can be told from the others.
        EXPECT_NE(game::ViewGenerator::GetOrCreateItemView<game::IView>(path), nullptr) << path;
    }
    // A template can give a usable view and still complain while loading, so a non-null result
    // alone is not enough.
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0u);
    EXPECT_EQ(Logs().Count(LogLevel::Warning), 0u);
}

// One row of the capacity table: two inputs for the origin and the visibility expected of the two
// signs. Both expectations may be false, so they are separate flags and not one choice.
struct CapacityCase {
    int32_t Capacity;
    BuildingProductionType Production;
    // Expected visibility of Root/Amount.
    bool Number;
    // Expected visibility of Root/Infinity.
    bool Infinity;
};

// Adds only the parameter interface, because the base is already a GoogleTest fixture;
// TestWithParam would bring in a second testing::Test base.
class OverlayCapacityTest : public BuildingWidgetsTest, public testing::WithParamInterface<CapacityCase> {};

TEST_P(OverlayCapacityTest, TheNumberShowsWhatIsLeftAndTheSignShowsNoLimit) {
    BuildingViewOrigin origin;
    origin.ProductionType = GetParam().Production;
    // Set before SetOrigin, so the widget has to read the current capacity when it binds; no later
    // change comes to correct it.
    origin.Capacity.SetValue(GetParam().Capacity);
    auto& widget = Take<game::BuildingUIWidget>(game::PrefabPath::UI_BuildingUIWidget);
    widget.SetOrigin(&origin);
    EXPECT_EQ(Shown("Root/Amount", widget), GetParam().Number);
    EXPECT_EQ(Shown("Root/Infinity", widget), GetParam().Infinity);
}

// A capacity of -1 means no limit and shows the sign alone. At 0 neither is shown, so an exhausted
// building has no "0" on it. The two rows with 7 differ only in production type: the number
// appears for Currency and stays hidden for Unit.
INSTANTIATE_TEST_SUITE_P(Cases, OverlayCapacityTest,
                         testing::Values(CapacityCase{-1, BuildingProductionType::Resource, false, true},
                                         CapacityCase{0, BuildingProductionType::Resource, false, false},
                                         CapacityCase{7, BuildingProductionType::Currency, true, false},
                                         CapacityCase{7, BuildingProductionType::Unit, false, false}));

TEST_F(BuildingWidgetsTest, TheBarEmptiesAsTheCycleRunsAndHidesAtItsStart) {
    BuildingViewOrigin origin;
    origin.IsWorking.SetValue(true);
    // A working building without enough resources shows its missing costs instead, as the next
    // test checks, so this flag keeps the shortage out of the bar's test.
    origin.IsEnoughResourcesForProduction.SetValue(true);
    auto& widget = Take<game::BuildingUIWidget>(game::PrefabPath::UI_BuildingUIWidget);
    widget.SetOrigin(&origin);
    // The building already works here, but its progress has not moved yet, and that alone keeps
    // the bar hidden.
    EXPECT_FALSE(Shown("Root/Bar", widget));
    origin.ProductionProgress.SetValue(0.25f);
    EXPECT_TRUE(Shown("Root/Bar", widget));
    auto* fill = widget.GetSceneObject().Find("Root/Bar/Fill")->GetComponent<engine::Image>();
    // The fill is what remains of the cycle: 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.75f);
    // Progress stays at 0.25, so the bar must hide because work stopped and not because the cycle
    // returned to its start.
    origin.IsWorking.SetValue(false);
    EXPECT_FALSE(Shown("Root/Bar", widget));
}

TEST_F(BuildingWidgetsTest, AWorkingBuildingShortOfResourcesShowsWhatFitsInItsLabels) {
    BuildingViewOrigin origin;
    // Four costs meet three labels, Cost0 to Cost2. The widget has to fill those it has and pass
    // over the rest without failing.
    origin.ProductionCostData.Set(ResourceType::Water, 2);
    origin.ProductionCostData.Set(ResourceType::Wood, 3);
    origin.ProductionCostData.Set(ResourceType::Iron, 1);
    origin.ProductionCostData.Set(ResourceType::None, 9);  // a fourth entry finds no label
    origin.IsWorking.SetValue(true);
    auto& widget = Take<game::BuildingUIWidget>(game::PrefabPath::UI_BuildingUIWidget);
    widget.SetOrigin(&origin);
    // Nothing has set IsEnoughResourcesForProduction so far; its initial value counts as a
    // shortage.
    EXPECT_TRUE(Shown("Root/Missing", widget));
    for (const char* label : {"Root/Missing/Cost0", "Root/Missing/Cost1", "Root/Missing/Cost2"}) {
        EXPECT_TRUE(Shown(label, widget)) << label;
    }
    origin.IsEnoughResourcesForProduction.SetValue(true);
    EXPECT_FALSE(Shown("Root/Missing", widget));
    origin.IsMaxUnitsProduced.SetValue(true);
    EXPECT_TRUE(Shown("Root/MaxUnits", widget));
    // This flag belongs to the level and not to the origin, so the widget must listen to both
    // sources.
    Level().IsDestroyBuildingModeActivated.SetValue(true);
    EXPECT_TRUE(Shown("Root/Destroy", widget));

    // Destroying the origin unbinds the widget and returns it to the pool. The object itself lives
    // on, which is why the reference can still be read below.
    origin.Destroy();
    EXPECT_FALSE(widget.IsActive()) << "back in its pool";
    EXPECT_EQ(widget.Origin(), nullptr);
    // The mode is level-wide, so it is switched off again once the widget no longer follows it.
    Level().IsDestroyBuildingModeActivated.SetValue(false);
}

TEST_F(BuildingWidgetsTest, ACostLabelWarnsWhileTheBalanceIsBelowItsPrice) {
    auto& label = Take<game::ResourceCostWidget>(game::PrefabPath::UI_ResourceCostWidget);
    // ModifyResource adds to the balance. It makes 30 wood against a price of 30, and a balance
    // equal to the price is enough.
    Resources().ModifyResource(ResourceType::Wood, 30);
    label.Init(ResourceType::Wood, 30);
    label.Init(ResourceType::Wood, 30);  // again while bound: still one listener
    EXPECT_EQ(label.Text()->Text, "30");
    EXPECT_EQ(label.Text()->GetColor(), label.DefaultColor());
    // 30 - 1 = 29, one below the price, so the label has to change colour without another Init.
    Resources().ModifyResource(ResourceType::Wood, -1);
    EXPECT_EQ(label.Text()->GetColor(), label.NotEnoughColor());
    Resources().ModifyResource(ResourceType::Water, 100);
    EXPECT_EQ(label.Text()->GetColor(), label.NotEnoughColor()) << "another resource changes nothing";
    Resources().ModifyResource(ResourceType::Wood, 1);
    EXPECT_EQ(label.Text()->GetColor(), label.DefaultColor());
    label.Deinit();
    // The balance falls to 25, below the price of 30, yet the colour stays: after Deinit the label
    // no longer follows the balance.
    Resources().ModifyResource(ResourceType::Wood, -5);
    EXPECT_EQ(label.Text()->GetColor(), label.DefaultColor());
}

TEST_F(BuildingWidgetsTest, ACurrencyLabelOf500WarnsAt499) {
    auto& label = Take<game::CurrencyCostWidget>(game::PrefabPath::UI_CurrencyCostWidget);
    // The balance is written before Init, so the first colour check covers the state at binding
    // (499 < 500) and the second covers the change to exactly 500.
    game::Get::ViewVars().Currencies.Set(game::CurrencyType::Soft, 499);
    label.Init(game::CurrencyType::Soft, 500);
    EXPECT_EQ(label.Text()->GetColor(), label.NotEnoughColor());
    game::Get::ViewVars().Currencies.Set(game::CurrencyType::Soft, 500);
    EXPECT_EQ(label.Text()->GetColor(), label.DefaultColor());
}

class BuildingCardsTest : public BuildingWidgetsTest {
protected:
    // Makes a card of the type Well on each call, so two cards from here share their type. The
    // costs are entered wood first, and the cost widgets are expected in that same order.
    static std::shared_ptr<game::BuildingCardOrigin> Card(int32_t count, bool enough) {
        auto card = std::make_shared<game::BuildingCardOrigin>(game::BuildingType::Well);
        card->Count.SetValue(count);
        card->IsEnoughForBuild.SetValue(enough);
        card->CostData.Set(ResourceType::Wood, 2);
        card->CostData.Set(ResourceType::Water, 1);
        return card;
    }
};

TEST_F(BuildingCardsTest, TheCountShowsAboveOneAndOneLessWhileABuildingOfItIsDragged) {
    auto card = Card(1, true);
    auto& widget = Take<game::BuildingCardWidget>(game::PrefabPath::UI_BuildingCardWidget);
    widget.Init(card, nullptr);
    // A single card needs no number, so the label's own object is switched off instead of reading
    // "X1".
    EXPECT_FALSE(widget.CountText()->GetSceneObject().ActiveSelf());
    card->Count.SetValue(3);
    EXPECT_TRUE(widget.CountText()->GetSceneObject().ActiveSelf());
    EXPECT_EQ(widget.CountText()->Text, "X3");
    // The dragged building is taken off the number shown while Count itself stays at 3: 3 - 1 = 2,
    // hence "X2". The card also rises by 20, and with no frame run in between, the move must be
    // immediate.
    card->IsBeingDragged.SetValue(true);
    EXPECT_EQ(widget.CountText()->Text, "X2");
    EXPECT_EQ(widget.Body()->AnchoredPosition().y, 20.0f);
    EXPECT_TRUE(widget.DraggedOverlay()->ActiveSelf());
    card->IsBeingDragged.SetValue(false);
    EXPECT_EQ(widget.CountText()->Text, "X3");
    EXPECT_EQ(widget.Body()->AnchoredPosition().y, 0.0f);
    EXPECT_EQ(widget.CostWidgets().size(), 2u);
    EXPECT_EQ(widget.CostWidgets().front()->Type(), ResourceType::Wood);
}

TEST_F(BuildingCardsTest, AnUnaffordableCardShowsItsOverlayAndTheWarningColourAtOnce) {
    // Starts affordable so that the overlay and the colour have to come from the change below and
    // not from Init. No frame is run between the change and the checks.
    auto card = Card(2, true);
    auto& widget = Take<game::BuildingCardWidget>(game::PrefabPath::UI_BuildingCardWidget);
    widget.Init(card, nullptr);
    EXPECT_FALSE(widget.NotEnoughOverlay()->ActiveSelf());
    card->IsEnoughForBuild.SetValue(false);
    EXPECT_TRUE(widget.NotEnoughOverlay()->ActiveSelf());
    EXPECT_NE(widget.CountText()->GetColor(), engine::Color::White());
}

TEST_F(BuildingCardsTest, APressAsksForTheTooltipAndBouncesBackToRest) {
    auto card = Card(2, true);
    auto& widget = Take<game::BuildingCardWidget>(game::PrefabPath::UI_BuildingCardWidget);
    widget.Init(card, nullptr);
    int presses = 0;
    game::ViewEventBus::Subscribe([&](const game::EventPointerDownOnBuildingCard&) { ++presses; });
    engine::PointerEventData data;
    widget.OnPointerDown(data);
    // Stops partway through the bounce, while the body is still above its rest position.
    App().RunFor(0.1);
    EXPECT_GT(widget.Body()->AnchoredPosition().y, 0.0f);
    // This press starts from a raised body. It must count as a second request, and the bounce must
    // still end at 0 and not at the height where it was interrupted.
    widget.OnPointerDown(data);  // again during the bounce
    App().RunFor(1.0);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(widget.Body()->AnchoredPosition().y, 0.0f);
}

TEST_F(BuildingCardsTest, ThePanelShowsOneWidgetPerCardOrItsEmptyState) {
    auto panelObject = engine::SceneObject::CreateWithRect("Panel");
    auto& panel = panelObject->AddComponent<game::BuildingCardsPanel>();
    EXPECT_TRUE(panel.Widgets().empty());
    Level().BuildingCards.Value()->push_back(Card(1, true));
    Level().BuildingCards.Value()->push_back(Card(2, false));
    // Adding to the vector behind the observable value announces nothing by itself; ForceEvent is
    // what makes the panel rebuild its widgets. The same holds for the clear below.
    Level().BuildingCards.ForceEvent();
    ASSERT_EQ(panel.Widgets().size(), 2u);
    // Both cards are of type Well, so a lookup by type has two matches and gives the first.
    EXPECT_EQ(panel.GetBuildingCard(game::BuildingType::Well), panel.Widgets().front());
    EXPECT_EQ(panel.GetBuildingCard(game::BuildingType::Bank), nullptr);
    Level().BuildingCards.Value()->clear();
    Level().BuildingCards.ForceEvent();
    EXPECT_TRUE(panel.Widgets().empty());
}

TEST_F(BuildingWidgetsTest, ASecondPressOnTheSameCardClosesTheTooltipAndAnotherSwitchesIt) {
    auto tooltip = engine::Templates::Load("Prefabs/UI/BuildingInfoTooltip");
    ASSERT_TRUE(tooltip);
    auto object = engine::Instantiate(*tooltip);
    auto& view = *object->GetComponent<game::BuildingInfoTooltip>();
    EXPECT_FALSE(view.IsShown());
    // The icon name tells one card from another here; the two texts are the same in each event, so
    // they cannot be what separates a repeat from a switch.
    auto show = [](const char* icon, bool force) {
        game::EventActivateBuildingTooltip e;
        e.Data = game::BuildingInfoTooltipData{icon, "a", "b"};
        e.ForceShow = force;
        game::ViewEventBus::Publish(e);
    };
    show("Well", false);
    EXPECT_TRUE(view.IsShown());
    // The same icon without force works as a toggle: shown, hidden, then shown again by the next
    // call. A different icon then replaces the content without a hidden step in between.
    show("Well", false);
    EXPECT_FALSE(view.IsShown());
    show("Well", false);
    show("Bank", false);
    EXPECT_TRUE(view.IsShown());
    EXPECT_EQ(view.ShownIcon(), "Bank");
    // The icon is the one already shown, which would close the tooltip without force.
    show("Bank", true);
    EXPECT_TRUE(view.IsShown()) << "a drag's tooltip stays";
    // An event left at its defaults carries no building data and closes the tooltip.
    game::ViewEventBus::Publish(game::EventActivateBuildingTooltip{});
    EXPECT_FALSE(view.IsShown());
    game::Get::TutorialVars().IsTutorialActive.SetValue(true);
    show("Well", false);
    EXPECT_FALSE(view.IsShown()) << "not while a tutorial runs";
}



TEST_F(BuildingWidgetsTest, ALockedAffordableTierShowsItsLockAndStillAsksForTheUpgrade) {
    game::ActivationZoneEconomy economy;
    economy.Tier = 2;
    // Wood and Soft each get a label. Rooster is a unit and gets none, and "Stone" matches no
    // resource, so it is logged and skipped. Four entries therefore leave two labels.
    economy.Price = {zktest::CostEntry(BuildingProductionType::Resource, "Wood", 8),
                     zktest::CostEntry(BuildingProductionType::Currency, "Soft", 20),
                     zktest::CostEntry(BuildingProductionType::Unit, "Rooster", 3),
                     zktest::CostEntry(BuildingProductionType::Resource, "Stone", 1)};
    game::ActivationZoneUpgradeOrigin tier(economy);
    tier.IsEnoughResources.SetValue(true);
    tier.IsLock.SetValue(true);
    auto& row = Take<game::ActivationZoneUpgradeItemView>("Prefabs/UI/ActivationZoneUpgradeItemView");
    // std::any remembers the exact type put in, here a pointer to the origin, so the row has to
    // ask for that same pointer type.
    row.Initialize(std::any(&tier));

    EXPECT_EQ(row.PriceLabelCount(), 2u) << "no label for units, a bad name is logged and left out";
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "Zone tier 2: the price names no Resource \"Stone\""));
    // The lock outranks affordability in what is seen: the tier can be paid for, yet the badge
    // stays hidden and the button looks inactive.
    EXPECT_TRUE(row.LockState()->ActiveSelf());
    EXPECT_FALSE(row.Badge()->ActiveSelf());
    EXPECT_FALSE(row.BuyButton()->IsActiveVisualState());

    int requests = 0;
    // Adds 1 only if the event carries this very tier, so a request for another origin would not
    // be counted.
    game::ViewEventBus::Subscribe([&](const game::EventRequestTryUpgradeZone& e) { requests += e.Origin.Get() == &tier; });
    row.BuyButton()->OnClick.Invoke();
    EXPECT_EQ(requests, 1) << "only affordability is asked";
    // Still locked but no longer affordable: the click now sends nothing and the count stays at 1.
    tier.IsEnoughResources.SetValue(false);
    row.BuyButton()->OnClick.Invoke();
    EXPECT_EQ(requests, 1);

    tier.IsLock.SetValue(false);
    tier.IsEnoughResources.SetValue(true);
    EXPECT_TRUE(row.BuyButton()->IsActiveVisualState());
    EXPECT_TRUE(row.Badge()->ActiveSelf());
    row.PlayUnlockAnimation();
    // The lock is checked only after 1.2 s, when the unlock animation has had time to finish and
    // hide it.
    App().RunFor(1.2);
    EXPECT_FALSE(row.LockState()->ActiveSelf());
}



TEST_F(BuildingWidgetsTest, TheDestroyButtonTurnsDestroyModeOverAndShowsItWhileOn) {
    auto prototype = engine::Templates::Load("Prefabs/UI/DestroyBuildingButton");
    ASSERT_TRUE(prototype);
    auto object = engine::Instantiate(*prototype);
    auto* button = object->GetComponent<engine::Button>();
    button->OnClick.Invoke();
    EXPECT_TRUE(Level().IsDestroyBuildingModeActivated.Value());
    EXPECT_TRUE(object->Find("ActivatedBG")->ActiveSelf());
    EXPECT_TRUE(object->Find("Tooltip")->ActiveSelf());
    button->OnClick.Invoke();
    EXPECT_FALSE(Level().IsDestroyBuildingModeActivated.Value());
    EXPECT_FALSE(object->Find("ActivatedBG")->ActiveSelf());
    // With the parent inactive, a hierarchy check would be false in any case. ActiveSelf on the
    // child shows whether the button really ignored the change.
    object->SetActive(false);
    Level().IsDestroyBuildingModeActivated.SetValue(true);
    EXPECT_FALSE(object->Find("ActivatedBG")->ActiveSelf()) << "no listening while disabled";
}

}  // namespace
