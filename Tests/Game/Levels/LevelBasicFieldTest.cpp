// The field of the shipped level from end to end: the grid is generated, the zone spawned, dragged across the
// grid, turned and upgraded, and the cells under it work.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Source/Analytics/AnalyticsEvents.h"
#include "Source/Core/Events/ServiceEventBus.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Events/EventRequestRotateActivationZone.h"
#include "Source/Game/Input/EventDragStarted.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneView.h"
#include "Source/Game/Logic/ActivationZone/EventActivationZoneRotationChanged.h"
#include "Source/Game/Logic/ActivationZone/EventRequestTryUpgradeZone.h"
#include "Source/Game/Logic/EventCurrencyChanged.h"
#include "Source/Game/Logic/EventResourceChanged.h"
#include "Source/Game/Logic/Grid/GridCellView.h"
#include "Source/Game/Logic/Grid/GridView.h"
#include "Source/Game/ViewVars.h"
#include "Source/Storage/ProgressData.h"
#include "Tests/Support/FieldWorld.h"
#include "Tests/Support/MathAssertions.h"

namespace {

using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using game::CurrencyType;
using game::DraggableItemView;
using game::OperationSourceType;
using game::ResourceType;

// Turns each spending or income report into one line of text, such as "outcome Soft 20
// ActivationZoneUpgrade", so that a test can compare the whole sequence of calls at once.
class RecordingAnalytics : public game::AnalyticsEvents {
public:
    // The base gets no backend, and neither override forwards to it, so a recorded call goes no
    // further.
    RecordingAnalytics() : AnalyticsEvents(nullptr) {}
    std::vector<std::string> Calls;
    void CurrencyOutcome(CurrencyType type, int64_t amount, OperationSourceType source) override {
        Calls.push_back(
            fmt::format("outcome {} {} {}", game::EnumToName(type), amount, game::EnumToName(source)));
    }
    void CurrencyIncome(CurrencyType type, int64_t amount, OperationSourceType source) override {
        Calls.push_back(
            fmt::format("income {} {} {}", game::EnumToName(type), amount, game::EnumToName(source)));
    }
};

// Prepares the level in its constructor and adds listeners that write what happens into Seen in
// the order it is announced.
class LevelBasicFieldTest : public zktest::FieldWorldTest {
protected:
    LevelBasicFieldTest() {
        // Set before the boot and the level load, so the zone counts as active from the start.
        game::Get::TutorialVars().IsActivationZoneActive.SetValue(true);
        Boot();
        // The service is looked up in the locator, so this follows Boot; it precedes LoadLevel so
        // that reports made from then on reach the recorder.
        game::ServiceLocator::Get<game::AnalyticsService>()->Events = Analytics;
        SpawnCamera();
        LoadLevel("Basic");
        // One frame runs before the listeners are added, so what the load and that frame announce
        // stays out of Seen.
        Step();

        game::ViewEventBus::Subscribe([this](const game::EventResourceChanged& e) {
            Seen.push_back(fmt::format("resource {} {}", game::EnumToName(e.Type), e.Delta()));
        });
        // Currency changes travel on the service bus, while the resource and rotation events are
        // taken from the view bus.
        game::ServiceEventBus::Bus().Subscribe([this](const game::EventCurrencyChanged& e) {
            Seen.push_back(
                fmt::format("currency {} {} -> {}", game::EnumToName(e.Type), e.PreviousValue, e.Value));
        });
        game::ViewEventBus::Subscribe(
            [this](const game::EventActivationZoneRotationChanged&) { Seen.push_back("turned"); });
        Zone().Origin().CurrentLevel.AddListener(
            [this](const int32_t& level) { Seen.push_back(fmt::format("zone level {}", level)); });
        HandleZoneDrags();
    }

    // What the zone's drag handler does: clamp while it moves, clamp and snap when it is let go.
    void HandleZoneDrags() {
        // The cast gives null both for a missing item and for an item of another kind, and either
        // is left alone.
        game::ViewEventBus::Subscribe([](const game::EventDragStarted& e) {
            DraggableItemView* item = e.Origin->DraggableItemView.Get();
            if (!dynamic_cast<game::ActivationZoneView*>(item)) {
                return;
            }
            // The limits are cached, so they are refreshed as the drag starts, before the first
            // clamp uses them.
            Zone().UpdateCachedMinMaxPosition();
            // The clamp comes first so that the cells are worked out from the position the zone is
            // allowed to take.
            item->OnDragged.Add([](DraggableItemView*, Vector3) {
                Zone().ClampPosition();
                Zone().UpdateActivatedCells();
            });
            item->OnDragEnded.Add([](DraggableItemView* ended) {
                Zone().ClampPosition();
                Zone().SnapToGrid();
                // The handlers are added anew at each drag start; without this clearing a second
                // drag would run them twice per move.
                ended->OnDragged.Clear();
                ended->OnDragEnded.Clear();
            });
        });
    }

    // Input is fed in screen points while the test thinks in world points; the conversion goes
    // through the spawned camera.
    Vector2 ScreenOf(Vector3 world) {
        return CameraObject->GetComponent<engine::Camera>()->WorldToScreenPoint(world).XY();
    }

    // Cells are one unit apart, with the grid's y running along the world's z. Cell (5, 4) lies at
    // (-3 + 5, 0, -8 + 4) = (2, 0, -4).
    static Vector3 CellCentre(int x, int y) {
        return {-3.0f + static_cast<float>(x), 0, -8.0f + static_cast<float>(y)};
    }

    // Lists the zone's cells in the grid's own order, which the expected lists rely on: x runs
    // fastest, then y. On the way it compares each cell's view with its state, cells outside the
    // zone included.
    static std::vector<Vector2Int> Working() {
        std::vector<Vector2Int> working;
        for (const auto& cell : Grid().Cells()) {
            const bool inZone = cell->ViewOrigin->InActivationZone.Value();
            EXPECT_EQ(cell->CurrentView->IsLit(), inZone) << "the cell view shows what the cell is";
            if (inZone) {
                working.push_back(cell->ViewOrigin->Index);
            }
        }
        return working;
    }

    // The request goes through the event bus, so a refusal is not reported here; the caller sees
    // it as an unchanged level. An unknown tier fails the test instead of passing for a refusal.
    static void Buy(int tier) {
        for (const auto& origin : Zone().UpgradeOrigins()) {
            if (origin->Economy.Tier == tier) {
                game::EventRequestTryUpgradeZone request;
                request.Origin = origin.get();
                game::ViewEventBus::Publish(request);
                return;
            }
        }
        ADD_FAILURE() << "no tier " << tier;
    }

    std::shared_ptr<RecordingAnalytics> Analytics = std::make_shared<RecordingAnalytics>();
    std::vector<std::string> Seen;
};

// One continuous run: each stage starts from the position, shape and balances that the stage
// before it left, so the stages cannot be reordered.
TEST_F(LevelBasicFieldTest, TheZoneCrossesTheGridTurnsAndGrowsWithItsPricePaidAndTheCellsUnderItWork) {
    // The grid: 7 columns by 8 rows below the gate.
    ASSERT_EQ(Grid().Cells().size(), 56u);
    EXPECT_EQ(Grid().GridSize(), (Vector2Int{7, 8}));
    EXPECT_TRUE(
        zktest::NearVector(Grid().GetCell(6, 7)->CurrentView->WorldPosition(), CellCentre(6, 7), 1e-5f));
    // The starting shape covers two cells of the bottom row and one above the left of them, with
    // its pivot on (0, 0).
    EXPECT_EQ(Working(), (std::vector<Vector2Int>{{0, 0}, {1, 0}, {0, 1}}));

    // Drag the zone by its first cell far past the right edge: it stays inside and snaps to whole cells.
    Drag().ActiveDrag(true);
    // The pointer is in place a frame before the press, so the press lands on the zone's first
    // cell.
    engine::Input::FeedMousePosition(ScreenOf(CellCentre(0, 0)));
    Step();
    engine::Input::FeedMouseButton(0, true);
    Step();
    for (int i = 1; i <= 10; ++i) {
        engine::Input::FeedMousePosition(
            ScreenOf({-3.0f + 1.3f * static_cast<float>(i), 0, -8.0f + 0.35f * static_cast<float>(i)}));
        Step();
        // The zone is two cells wide and the last column is 6, so its pivot may go no further than
        // column 5, at x = 2.
        EXPECT_LE(Zone().View()->GetTransform().Position().x, CellCentre(5, 0).x + 1e-5f)
            << "clamped while moving";
    }
    engine::Input::FeedMouseButton(0, false);
    Step();
    ASSERT_EQ(Drag().HeldItem(), nullptr);
    // The finger ended at (10, -4.5): its pivot (finger + 0.5) is clamped to column 5 and snaps onto row 4.
    EXPECT_TRUE(zktest::NearVector(Zone().View()->GetTransform().Position(), CellCentre(5, 4), 1e-5f));
    EXPECT_EQ(Working(), (std::vector<Vector2Int>{{5, 4}, {6, 4}, {5, 5}}));

    // Turned a quarter: still inside, one announcement.
    game::ViewEventBus::Publish(game::EventRequestRotateActivationZone());
    // The first row of the text is the lowest row on the grid: "10" is (5, 4), and "11" above it
    // is (5, 5) and (6, 5).
    EXPECT_EQ(Zone().Origin().Shape.To2DArray().ToString(), "10/11");
    EXPECT_EQ(Working(), (std::vector<Vector2Int>{{5, 4}, {5, 5}, {6, 5}}));

    // Tier 1 costs 5 water, tier 2 8 wood and 20 soft currency.
    Resources().SetResource(ResourceType::Water, 7);
    Resources().SetResource(ResourceType::Wood, 8);
    // Set untracked because the analytics list checked below has to hold the upgrade's spending
    // and no entry for this 25.
    Currencies().SetCurrencyUntracked(CurrencyType::Soft, 25);
    // Drops what the rotation and the amounts set above announced, so that the list starts with
    // the purchases.
    Seen.clear();
    // 8 wood and 25 soft currency would cover tier 2, so it is the lock that has to refuse it.
    Buy(2);
    EXPECT_EQ(Zone().Origin().CurrentLevel.Value(), 0) << "tier 2 is locked until tier 1 is bought";
    Buy(1);
    Buy(2);
    // The refused purchase leaves no entry, and each new level is announced before the change in
    // what it cost.
    EXPECT_EQ(Seen, (std::vector<std::string>{"zone level 1", "resource Water -5", "zone level 2",
                                              "resource Wood -8", "currency Soft 25 -> 5"}));
    EXPECT_EQ(Resources().GetResource(ResourceType::Water), 2);
    EXPECT_EQ(Resources().GetResource(ResourceType::Wood), 0);
    EXPECT_EQ(Currencies().GetCurrency(CurrencyType::Soft), 5);
    // The same balance has to reach the view variables and the saved progress, not just the
    // currency service.
    EXPECT_EQ(game::Get::ViewVars().Currencies.Get(CurrencyType::Soft), 5);
    EXPECT_EQ(*game::ServiceLocator::Get<game::ProgressService>()->ProgressData()->Currencies.Find(
                  CurrencyType::Soft),
              5);
    // Water and wood spent on the upgrades leave no entry here; the soft currency does.
    EXPECT_EQ(Analytics->Calls, std::vector<std::string>{"outcome Soft 20 ActivationZoneUpgrade"});

    // The level-2 zone, unturned, on the same pivot: five cells work.
    EXPECT_EQ(Zone().Origin().Shape.To2DArray().ToString(), "11/11/10");
    // Three rows starting at row 4 end at row 6, inside the eight rows, so the pivot need not
    // move.
    EXPECT_TRUE(zktest::NearVector(Zone().View()->GetTransform().Position(), CellCentre(5, 4), 1e-5f));
    EXPECT_EQ(Working(), (std::vector<Vector2Int>{{5, 4}, {6, 4}, {5, 5}, {6, 5}, {5, 6}}));
    EXPECT_TRUE(Zone().UpgradeOrigins()[0]->IsPurchased.Value());
    EXPECT_TRUE(Zone().UpgradeOrigins()[1]->IsPurchased.Value());
    EXPECT_FALSE(Zone().UpgradeOrigins()[2]->IsLock.Value()) << "tier 3 is next";
    // The 2 water, 0 wood and 5 soft currency left over do not cover tier 3, although it is
    // unlocked.
    EXPECT_FALSE(Zone().UpgradeOrigins()[2]->IsEnoughResources.Value());
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
