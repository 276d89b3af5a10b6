/*
 * Drives the activation zone inside a booted game world: a shape that covers grid cells, can be
 * dragged, clamped, turned and raised in level, and whose levels are bought as tiers. Tests work
 * on a loaded level, either by calling the zone directly or by publishing a request on the view
 * event bus, and read the outcome back from the zone, the cells' flags, the wallets and the log.
 * Moving the view changes its position and nothing else; the covered cells follow when the zone is
 * snapped to the grid. A purchase ties both halves together, because it takes the price and raises
 * the zone level.
 */
#include "Source/Game/Logic/ActivationZone/ActivationZoneManager.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Source/Core/Events/ServiceEventBus.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Events/EventRequestRotateActivationZone.h"
#include "Source/Game/Events/EventRequestShowPopup.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneView.h"
#include "Source/Game/Logic/ActivationZone/EventActivationZoneRotationChanged.h"
#include "Source/Game/Logic/ActivationZone/EventRequestTryUpgradeZone.h"
#include "Source/Game/Logic/ActivationZone/EventTutorialGiveResourcesForUpgradeAZ.h"
#include "Source/Game/Logic/EventCurrencyChanged.h"
#include "Source/Game/Logic/EventResourceChanged.h"
#include "Source/Game/Logic/Grid/GridCellView.h"
#include "Source/Game/Logic/Grid/HighlightZoneView.h"
#include "Source/Game/ViewVars.h"
#include "Tests/Support/FieldWorld.h"
#include "Tests/Support/MathAssertions.h"
#include "Tests/Support/ShapeText.h"

namespace {

using engine::LogLevel;
using engine::Vector2Int;
using engine::Vector3;
using game::ActivationZoneLevelEconomy;
using game::ActivationZoneManager;
using game::ActivationZoneUpgradeOrigin;
using game::CurrencyType;
using game::OperationSourceType;
using game::ResourceType;

// The tier tables, out of order on purpose: the rule is the last entry in table order at or below the level.
constexpr const char* RemoteEconomy = R"({"ActivationZones": [
  {"LevelNumber": 1, "TierEconomies": [
    {"Tier": 1, "Price": [{"Type": "Resource", "P1": "Water", "Amount": 3},
                          {"Type": "Resource", "P1": "Water", "Amount": 2}]},
    {"Tier": 2, "Price": [{"Type": "Resource", "P1": "Wood", "Amount": 5},
                          {"Type": "Resource", "P1": "Wood", "Amount": 5},
                          {"Type": "Currency", "P1": "Soft", "Amount": 20},
                          {"Type": "Unit", "P1": "Rooster", "Amount": 3}]},
    {"Tier": 3, "Price": [{"Type": "Resource", "P1": "Iron", "Amount": 1}]},
    {"Tier": 4, "Price": []}]},
  {"LevelNumber": 9, "TierEconomies": [{"Tier": 1, "Price": [{"Type": "Resource", "P1": "Water", "Amount": 90}]}]},
  {"LevelNumber": 4, "TierEconomies": [{"Tier": 1, "Price": [{"Type": "Resource", "P1": "Stone", "Amount": 1}]}]}
]})";

// Level_Basic's grid: 7 x 8 cells of 1 unit, the cell (x, y) centred at (-3 + x, 0, -8 + y).
Vector3 CellCentre(int x, int y) {
    // The offsets put cell (5, 5) at (2, 0, -3) and the far corner (6, 7) at (3, 0, -1).
    return {-3.0f + static_cast<float>(x), 0, -8.0f + static_cast<float>(y)};
}

class ActivationZoneManagerTest : public zktest::FieldWorldTest {
protected:
    // The economy and the tutorial flag are set before Boot, so whatever reads them while the
    // services start finds the test values. LoadLevel is left to the tests, because some of them
    // change more before or after it.
    ActivationZoneManagerTest() {
        Sdk->Config.GameEconomy = RemoteEconomy;
        game::Get::TutorialVars().IsActivationZoneActive.SetValue(true);
        Boot();
        game::ViewEventBus::Subscribe(
            [this](const game::EventActivationZoneRotationChanged&) { ++Rotations; });
    }

    // The covered cells by index, row by row.
    static std::vector<Vector2Int> Covered() {
        // Read from the flags on the cells and not computed from the zone's shape, so a test can
        // tell a zone whose shape has changed from one that has also been snapped.
        std::vector<Vector2Int> covered;
        for (const auto& cell : Grid().Cells()) {
            if (cell->ViewOrigin->InActivationZone.Value()) {
                covered.push_back(cell->ViewOrigin->Index);
            }
        }
        return covered;
    }

    // Searches by tier number, not by position in the list. The reference is to the live tier, so
    // tests can also overwrite its flags. An unknown number throws, which gtest reports as a
    // failed test.
    static ActivationZoneUpgradeOrigin& Tier(int tier) {
        for (const auto& origin : Zone().UpgradeOrigins()) {
            if (origin->Economy.Tier == tier) {
                return *origin;
            }
        }
        throw std::runtime_error("no tier " + std::to_string(tier));
    }

    // Takes the way through the event bus, so the manager's own checks for purchased, locked and
    // unaffordable tiers all run. The request carries a plain pointer to the tier, and the tests
    // read the result as soon as Publish returns.
    static void Request(ActivationZoneUpgradeOrigin& origin) {
        game::EventRequestTryUpgradeZone request;
        request.Origin = &origin;
        game::ViewEventBus::Publish(request);
    }

    // One word per tier in list order: the number, then p for purchased, l for locked and $ for
    // affordable. "1p 2$ 3l 4l$ " means tier 1 is bought, 2 can be bought now, 3 is locked and 4
    // is locked but affordable. The trailing space belongs to the expected strings.
    static std::string TierStates() {
        std::string states;
        for (const auto& origin : Zone().UpgradeOrigins()) {
            states +=
                fmt::format("{}{}{}{} ", origin->Economy.Tier, origin->IsPurchased.Value() ? "p" : "",
                            origin->IsLock.Value() ? "l" : "", origin->IsEnoughResources.Value() ? "$" : "");
        }
        return states;
    }

    static game::ActivationZoneView& View() { return *Zone().View(); }
    // Sets the transform alone, as a drag would. Neither clamping nor lighting cells happens here;
    // ClampPosition and SnapToGrid have to be called for that.
    static void MoveViewTo(Vector3 world) { View().GetTransform().SetPosition(world); }

    // Counts from the fixture's construction and is not reset, so the expected values are totals
    // for the whole test.
    int Rotations = 0;
};

TEST_F(ActivationZoneManagerTest, TheZoneSpawnsOnTheFirstCellAndLightsTheCellsOfItsLShape) {
    LoadLevel();
    ASSERT_NE(Zone().View(), nullptr);
    EXPECT_EQ(Level().ActivationZoneView.Get(), Zone().View());
    EXPECT_EQ(View().GetTransform().GetParent(), &LevelObject->GetTransform());
    EXPECT_TRUE(zktest::NearVector(View().GetTransform().Position(), CellCentre(0, 0), 1e-5f));
    EXPECT_TRUE(View().GetSceneObject().ActiveSelf());
    EXPECT_EQ(Covered(), (std::vector<Vector2Int>{{0, 0}, {1, 0}, {0, 1}}));
    EXPECT_EQ(Zone().Origin().PivotCell.Get(), Grid().GetCell(0, 0));
    // Rows are separated by a slash and start at y = 0; the characters in a row are x = 0, 1 and
    // so on. "11/10" is therefore (0, 0), (1, 0) and (0, 1), with (1, 1) left out.
    EXPECT_EQ(Zone().Origin().Shape.To2DArray().ToString(), "11/10");
    EXPECT_TRUE(View().CanDrag);
    // The zone's own cells show its footprint, the grid's highlight lies under it.
    EXPECT_TRUE(View().GetCell(1, 0)->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(View().GetCell(1, 1)->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(
        zktest::NearVector(Grid().HighlightView()->GetTransform().Position(), CellCentre(0, 0), 1e-5f));
    EXPECT_TRUE(Grid().GetCell(0, 1)->CurrentView->IsLit());
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0u);
}

TEST_F(ActivationZoneManagerTest, NearAnEdgeTheZoneIsClampedInsideAndATurnPushesItBackWithOneEvent) {
    LoadLevel();
    // Two columns by three rows, so on the 7 x 8 grid the last pivot that keeps the whole shape
    // inside is column 7 - 2 = 5, row 8 - 3 = 5.
    Zone().SetZoneLevel(2);
    EXPECT_EQ(Zone().Origin().Shape.To2DArray().ToString(), "11/11/10");

    // Dragged far past the top right corner: the pivot stops at column W - 2, row H - 3.
    MoveViewTo({9, 0, 5});
    // The limits depend on the size of the shape and are cached, so they are refreshed before the
    // clamp that uses them.
    Zone().UpdateCachedMinMaxPosition();
    Zone().ClampPosition();
    EXPECT_TRUE(zktest::NearVector(View().GetTransform().Position(), CellCentre(5, 5), 1e-5f));
    Zone().SnapToGrid();
    EXPECT_EQ(Covered(), (std::vector<Vector2Int>{{5, 5}, {6, 5}, {5, 6}, {6, 6}, {5, 7}}));
    EXPECT_EQ(Rotations, 0);

    // Three columns now: one more column has to fit on the right.
    game::ViewEventBus::Publish(game::EventRequestRotateActivationZone());
    EXPECT_EQ(Rotations, 1);
    // The turn sends the cell (x, y) to (y, 1 - x): the gap at (1, 2) lands on (2, 0) and the lone
    // cell (0, 2) on (2, 1).
    EXPECT_EQ(Zone().Origin().Shape.To2DArray().ToString(), "110/111");
    // With three columns the pivot in column 5 would reach column 7, one past the last, so it
    // moves to 7 - 3 = 4. Row 5 still fits, as two rows would allow up to row 6.
    EXPECT_TRUE(zktest::NearVector(View().GetTransform().Position(), CellCentre(4, 5), 1e-5f));
    EXPECT_EQ(Covered(), (std::vector<Vector2Int>{{4, 5}, {5, 5}, {4, 6}, {5, 6}, {6, 6}}));
    EXPECT_EQ(Zone().Origin().PivotCell.Get(), Grid().GetCell(4, 5));
    EXPECT_FALSE(View().GetCell(2, 0)->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(View().GetCell(2, 1)->GetSceneObject().ActiveSelf());

    // The bottom left corner holds the pivot on the first cell.
    MoveViewTo({-20, 0, -20});
    Zone().ClampPosition();
    EXPECT_TRUE(zktest::NearVector(View().GetTransform().Position(), CellCentre(0, 0), 1e-5f));
}

TEST_F(ActivationZoneManagerTest, ATurnWhileTheTutorialForbidsItChangesNothing) {
    LoadLevel();
    // Changed after the level is loaded, so the flag has to be looked up when the request arrives
    // and not once at start.
    game::Get::TutorialVars().IsZoneRotatable = false;
    game::ViewEventBus::Publish(game::EventRequestRotateActivationZone());
    EXPECT_EQ(Rotations, 0);
    EXPECT_EQ(Zone().Origin().Shape.To2DArray().ToString(), "11/10");
    EXPECT_EQ(Covered(), (std::vector<Vector2Int>{{0, 0}, {1, 0}, {0, 1}}));
}

TEST_F(ActivationZoneManagerTest, ANewLevelDropsTheTurnAndAnImmovableZoneStaysWhereItIs) {
    LoadLevel();
    MoveViewTo(CellCentre(3, 3));
    Zone().SnapToGrid();
    game::ViewEventBus::Publish(game::EventRequestRotateActivationZone());
    // A turned shape of this level would read "111/111". The unturned "11/11/11" shows that the
    // new level starts from the shape as defined.
    Zone().SetZoneLevel(3);
    EXPECT_EQ(Zone().Origin().Shape.To2DArray().ToString(), "11/11/11");
    EXPECT_EQ(Covered().size(), 6u);

    // From here a level change still swaps the shape and rebuilds the view, but does not snap. The
    // six cells lit around (3, 3) stay lit, although the new shape has four and the view stands on
    // (0, 0).
    game::Get::TutorialVars().IsZoneMovable = false;
    MoveViewTo(CellCentre(0, 0));
    Zone().SetZoneLevel(1);
    EXPECT_EQ(Zone().Origin().Shape.To2DArray().ToString(), "11/11");
    EXPECT_TRUE(zktest::NearVector(View().GetTransform().Position(), CellCentre(0, 0), 1e-5f))
        << "not snapped";
    EXPECT_EQ(Covered().size(), 6u) << "the old cells stay lit until the zone is moved";
    EXPECT_FALSE(View().GetCell(0, 2)->GetSceneObject().ActiveSelf()) << "the view is rebuilt";
}

TEST_F(ActivationZoneManagerTest, AZoneLevelWithoutAShapeIsRefusedWithOneLineAndTheZoneStays) {
    LoadLevel();
    Zone().SetZoneLevel(1);
    // One step past the last level with a shape, one below the first, and one far outside. The log
    // is cleared each round, so the count of one belongs to the level being tried.
    for (int32_t level : {4, -1, 1000}) {
        Logs().Clear();
        Zone().SetZoneLevel(level);
        EXPECT_EQ(Zone().Origin().CurrentLevel.Value(), 1) << level;
        EXPECT_EQ(Zone().Origin().Shape.To2DArray().ToString(), "11/11") << level;
        EXPECT_EQ(Logs().Count(LogLevel::Error), 1u) << level;
        EXPECT_TRUE(Logs().Contains(LogLevel::Error, fmt::format("Zone level {} has no shape", level)));
    }
    EXPECT_EQ(Covered().size(), 4u);
}

TEST_F(ActivationZoneManagerTest, TheDebugKeysSetTheZoneLevel) {
    LoadLevel();
    engine::Input::FeedKey(engine::KeyCode::Alpha3, true);
    // The key is fed as held down and takes effect when the next frame runs. The digit 3 selects
    // level 2, as level 0 exists too.
    Step();
    EXPECT_EQ(Zone().Origin().CurrentLevel.Value(), 2);
    EXPECT_EQ(Zone().Origin().Shape.To2DArray().ToString(), "11/11/10");
}

TEST_F(ActivationZoneManagerTest, TheTiersComeFromTheLastEntryInTableOrderAtOrBelowTheLevel) {
    std::vector<ActivationZoneLevelEconomy> table(4);
    const int numbers[] = {5, 1, 10, 3};
    for (size_t i = 0; i < table.size(); ++i) {
        table[i].LevelNumber = numbers[i];
    }
    struct Case {
        int32_t LevelId;
        int Expected;  // the LevelNumber of the entry taken, 0 for none
    };
    // Order in the table decides, not the closest number. For level 5 the entries 5, 1 and 3
    // qualify and 3 wins because it comes last; for level 2 just 1 qualifies; for level 0 none
    // does and the result is null.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, 3}, {5, 3}, {9, 3}, {10, 3}, {12, 3}};
    for (const Case& c : cases) {
        const ActivationZoneLevelEconomy* found = ActivationZoneManager::FindTierTable(table, c.LevelId);
        EXPECT_EQ(found ? found->LevelNumber : 0, c.Expected) << "level " << c.LevelId;
    }

    // The same through the game's table: level 6 takes the entry for 4 (written after the one for 9).
    LoadLevel("Basic", 6);
    // An assertion that ends the test, because the next line indexes the first tier.
    ASSERT_EQ(Zone().UpgradeOrigins().size(), 1u);
    EXPECT_EQ(Zone().UpgradeOrigins()[0]->Economy.Price[0].P1, "Stone");
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "'Stone' that names no resource"));
    Resources().SetResource(ResourceType::Water, 100);
    EXPECT_FALSE(Tier(1).IsEnoughResources.Value()) << "a price that names no resource is never affordable";
}

TEST_F(ActivationZoneManagerTest, OnlyTheNextTierCanBeBoughtAndItsWholePriceIsPaidAtOnce) {
    LoadLevel();
    // Tier 4 has an empty price and still shows no $ here; it gains one below, once a wallet
    // change has recomputed the flags.
    EXPECT_EQ(TierStates(), "1 2l 3l 4l ");
    std::vector<std::string> paid;
    game::ViewEventBus::Subscribe([&](const game::EventResourceChanged& e) {
        paid.push_back(fmt::format("{} {}", game::EnumToName(e.Type), e.Delta()));
    });
    // Resources are reported on the view bus and currencies on the service bus. Both handlers
    // append to one list, so the order of the payments can be checked as well.
    game::ServiceEventBus::Bus().Subscribe([&](const game::EventCurrencyChanged& e) {
        paid.push_back(fmt::format("{} {}", game::EnumToName(e.Type), e.Value - e.PreviousValue));
    });
    int animations = 0;
    // The first callback, for showing the popup, is left empty; the second runs once for each
    // completed purchase. Refused requests must not raise this count.
    ActivationZoneManager::BindUpgradePopup({{}, [&] { ++animations; }});

    // The two water entries of tier 1 are one price of 5.
    Resources().SetResource(ResourceType::Water, 4);
    Resources().SetResource(ResourceType::Wood, 20);
    Currencies().SetCurrencyUntracked(CurrencyType::Soft, 50);
    EXPECT_EQ(TierStates(), "1 2l$ 3l 4l$ ") << "tier 2 is affordable but locked";
    Request(Tier(2));
    EXPECT_TRUE(Logs().Contains(LogLevel::Info, "The activation zone tier 2 is locked"));
    Request(Tier(1));
    EXPECT_EQ(Zone().Origin().CurrentLevel.Value(), 0) << "4 water of 5";
    paid.clear();

    // Exactly the price, 3 + 2, is enough. The purchase also unlocks tier 2, which is affordable
    // at once with 20 wood and 50 soft currency.
    Resources().SetResource(ResourceType::Water, 5);
    Request(Tier(1));
    EXPECT_EQ(Zone().Origin().CurrentLevel.Value(), 1);
    EXPECT_EQ(Resources().GetResource(ResourceType::Water), 0);
    EXPECT_EQ(TierStates(), "1p 2$ 3l 4l$ ");
    EXPECT_EQ(animations, 1);

    // Bought already: asking again neither downgrades nor charges.
    Resources().SetResource(ResourceType::Water, 5);
    // Forced on so that the refusal has to come from the purchased check and cannot be put down to
    // a missing $.
    Tier(1).IsEnoughResources.SetValue(true);
    Request(Tier(1));
    EXPECT_EQ(Zone().Origin().CurrentLevel.Value(), 1);
    EXPECT_EQ(Resources().GetResource(ResourceType::Water), 5);
    EXPECT_TRUE(Logs().Contains(LogLevel::Info, "The activation zone tier 1 is purchased already"));

    // Tier 2: wood 5 + 5 against 8 is short although each entry alone is not; a stale flag changes nothing.
    Resources().SetResource(ResourceType::Wood, 8);
    EXPECT_FALSE(Tier(2).IsEnoughResources.Value());
    // The flag claims the tier is affordable while the wallet holds 8 wood of 10. The request must
    // add up the price again instead of relying on the flag.
    Tier(2).IsEnoughResources.SetValue(true);
    paid.clear();
    Request(Tier(2));
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(Zone().Origin().CurrentLevel.Value(), 1);
    EXPECT_EQ(Resources().GetResource(ResourceType::Wood), 8);
    EXPECT_TRUE(Logs().Contains(LogLevel::Info, "The activation zone tier 2 is not affordable"));

    Resources().SetResource(ResourceType::Wood, 12);
    // Emptied after the wallet is filled, so a change recorded while filling it cannot be taken
    // for a payment. What follows is 12 - 10 = 2 wood and 50 - 20 = 30 soft currency.
    paid.clear();
    Request(Tier(2));
    EXPECT_EQ(Zone().Origin().CurrentLevel.Value(), 2);
    EXPECT_EQ(paid, (std::vector<std::string>{"Wood -10", "Soft -20"})) << "one payment per resource";
    EXPECT_EQ(Resources().GetResource(ResourceType::Wood), 2);
    EXPECT_EQ(Currencies().GetCurrency(CurrencyType::Soft), 30);
    EXPECT_EQ(animations, 2);
}

TEST_F(ActivationZoneManagerTest, ATierBeyondTheLastZoneLevelIsRefusedWithoutPayment) {
    LoadLevel();
    // Setting the level directly costs nothing and marks tiers 1 to 3 as purchased. Tier 4 is then
    // unlocked and free, so the missing shape is the one thing left to refuse it.
    Zone().SetZoneLevel(3);
    EXPECT_EQ(TierStates(), "1p 2p 3p 4$ ");
    Logs().Clear();
    Request(Tier(4));
    EXPECT_EQ(Zone().Origin().CurrentLevel.Value(), 3);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "Zone level 4 has no shape"));
}

TEST_F(ActivationZoneManagerTest, AffordabilityFollowsEveryWalletChangeAndTheTutorialHandsOutTheNextPrice) {
    LoadLevel();
    EXPECT_FALSE(Tier(1).IsEnoughResources.Value());
    game::ViewEventBus::Publish(game::EventTutorialGiveResourcesForUpgradeAZ());
    EXPECT_EQ(Resources().GetResource(ResourceType::Water), 5) << "both entries of tier 1";
    EXPECT_TRUE(Tier(1).IsEnoughResources.Value());
    Resources().ModifyResource(ResourceType::Water, -1);
    EXPECT_FALSE(Tier(1).IsEnoughResources.Value());

    // Level 1 makes tier 2 the next one, so the same event now hands out 5 + 5 wood and 20 soft
    // currency.
    Zone().SetZoneLevel(1);
    game::ViewEventBus::Publish(game::EventTutorialGiveResourcesForUpgradeAZ());
    EXPECT_EQ(Resources().GetResource(ResourceType::Wood), 10);
    EXPECT_EQ(Currencies().GetCurrency(CurrencyType::Soft), 20) << "currency with the zone upgrade as source";
    EXPECT_TRUE(Tier(2).IsEnoughResources.Value());
}

TEST_F(ActivationZoneManagerTest, TheUpgradePopupIsAskedForWithTheTiersAndOtherPopupsAreNotItsBusiness) {
    LoadLevel();
    size_t shownWith = 0;
    int shows = 0;
    ActivationZoneManager::BindUpgradePopup({[&](const ActivationZoneManager::UpgradeOriginList& tiers) {
                                                 ++shows;
                                                 shownWith = tiers.size();
                                             },
                                             {}});
    // Popup requests of every type share one event, so the manager has to pick out its own type.
    game::ViewEventBus::Publish(game::EventRequestShowPopup(game::PopupType::LevelPausePopup));
    EXPECT_EQ(shows, 0);
    game::ViewEventBus::Publish(game::EventRequestShowPopup(game::PopupType::ActivationZoneUpgradePopup));
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(shownWith, 4u);

    // With the callbacks gone the request must still be survivable: it ends in a warning in the
    // log.
    ActivationZoneManager::ResetUpgradePopup();
    game::ViewEventBus::Publish(game::EventRequestShowPopup(game::PopupType::ActivationZoneUpgradePopup));
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "no popup is bound"));
}

TEST_F(ActivationZoneManagerTest, ALevelLoadedAgainHasOneZone) {
    LoadLevel();
    game::ActivationZoneView* first = Zone().View();
    Zone().OnLevelLoaded();
    EXPECT_EQ(Zone().View(), first) << "the old zone went back to the pool and came out again";
    // Counted below the level object, because comparing the pointers alone would not reveal a
    // second view left in the scene.
    EXPECT_EQ(LevelObject->GetComponentsInChildren<game::ActivationZoneView>().size(), 1u);
}

TEST_F(ActivationZoneManagerTest, ADeinitialisedZoneNoLongerAnswers) {
    LoadLevel();
    Zone().Deinit();
    game::ViewEventBus::Publish(game::EventRequestRotateActivationZone());
    EXPECT_EQ(Rotations, 0);
    // Five water would make tier 1 affordable if the manager still listened. The tier itself can
    // still be found after Deinit.
    Resources().SetResource(ResourceType::Water, 5);
    EXPECT_FALSE(Tier(1).IsEnoughResources.Value()) << "the wallets are no longer followed";
}

}  // namespace
