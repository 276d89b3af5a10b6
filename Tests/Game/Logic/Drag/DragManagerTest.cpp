/*
 * Drives a drag manager through presses, moves and releases, and checks which item it holds, where
 * that item's target goes and which notices are sent. A camera looking straight down maps screen
 * points to ground points by a fixed scale, so expected positions can be written in world units.
 * Most tests call the pointer methods directly and see the result at once; those that need input
 * to be read or the item itself to move run frames with Step. Drags are off until
 * ActiveDrag(true), so Init and that call come before any drag that is expected to start.
 */
#include "Source/Game/Logic/Drag/DragManager.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Math/Quaternion.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Core/Services/ServiceLocator.h"
#include "Source/Game/Events/EventLevelCompleted.h"
#include "Source/Game/Input/EventDragStarted.h"
#include "Source/Game/Input/EventRequestTryDragItem.h"
#include "Source/Game/Input/InputService.h"
#include "Source/Game/Logic/Drag/DraggableItemView.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/MathAssertions.h"
#include "Tests/Support/ServiceBoot.h"

namespace {

using engine::Vector3;
using game::DraggableItemView;
using game::DragManager;

// 192 screen pixels to the world unit; the screen's centre (540, 960) looks at the world's origin and the
// screen's up is world +z.
constexpr float PixelsPerUnit = 192;
// The scale follows from the fixture's camera: an orthographic size of 5 shows 10 world units over
// 1920 pixels, which is 192 each. Screen(1, 2) is therefore (732, 1344). Changing OrthographicSize
// means changing PixelsPerUnit too.
Vector3 Screen(float worldX, float worldZ) {
    return {540 + worldX * PixelsPerUnit, 960 + worldZ * PixelsPerUnit, 0};
}

class TestItem : public DraggableItemView {
public:
    // With a smoothTime of 1 the item reaches its target in one frame; with 0.5 it covers half of
    // the remaining gap per frame. The offset is added to the drag point to give the target, and
    // keepGrabOffset keeps the item's distance from the point where it was grabbed.
    void Set(float smoothTime, Vector3 offset, bool keepGrabOffset) {
        _smoothTime = smoothTime;
        _dragOffset = offset;
        _ignoreStartOffset = keepGrabOffset;
    }
};

class DragManagerTest : public zktest::EngineTest {
protected:
    // The camera hangs 10 units above the ground and is pitched 90 degrees to look down. Being
    // orthographic, it casts parallel rays, so a hit on top of a collider has the same x and z as
    // the ground below it.
    DragManagerTest() {
        zktest::BootServices(App(), {ZK_SERVICE(game::InputService)});
        auto camera = engine::SceneObject::Create("Camera");
        camera->GetTransform().SetPosition({0, 10, 0});
        camera->GetTransform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
        auto& c = camera->AddComponent<engine::Camera>();
        c.Orthographic = true;
        c.OrthographicSize = 5;
        c.IsMainCamera = true;
        Camera = &c;
    }

    // The collider reaches 0.5 units from the item's position along x and z: a press 0.4 away on
    // both axes hits it, one 2 units away misses. The default settings, full share and no offset,
    // make the target equal to the ground point under the pointer.
    TestItem& MakeItem(Vector3 position, bool canDrag = true) {
        auto object = engine::SceneObject::Create("Item");
        object->GetTransform().SetPosition(position);
        object->AddComponent<engine::BoxCollider>().Size = {1, 0.2f, 1};
        TestItem& item = object->AddComponent<TestItem>();
        item.CanDrag = canDrag;
        item.Set(1, {}, false);
        return item;
    }

    // Writes the notices of the item, of the fixture's Manager and of the view bus into one list,
    // so that a test can compare their order across all three sources.
    void Record(TestItem& item) {
        item.OnDragStarted.Add([this](DraggableItemView*) { Seen.push_back("item started"); });
        item.OnDragged.Add([this](DraggableItemView*, Vector3 p) {
            Seen.push_back(fmt::format("item dragged {:.2f} {:.2f}", p.x, p.z));
        });
        item.OnDragEnded.Add([this](DraggableItemView*) { Seen.push_back("item ended"); });
        game::DragOrigin& origin = Manager->Origin();
        origin.OnDragStarted.Add([this](game::DragOrigin&) { Seen.push_back("origin started"); });
        // The origin's position has two components, and its y holds the world z.
        origin.OnDragged.Add([this](game::DragOrigin& o) {
            Seen.push_back(
                fmt::format("origin dragged {:.2f} {:.2f}", o.Position.Value().x, o.Position.Value().y));
        });
        origin.OnDragEnded.Add([this](game::DragOrigin& o) {
            Seen.push_back(o.DraggableItemView ? "origin ended holding the item" : "origin ended empty");
        });
        game::ViewEventBus::Subscribe([this](const game::EventDragStarted& e) {
            Seen.push_back(e.Origin.get() == &Manager->Origin() ? "EventDragStarted"
                                                                : "EventDragStarted elsewhere");
        });
    }

    // Writes the clock directly, so a press can last an exact time without a frame being run.
    void SetGameTime(double seconds) { App().GetTime().GameTime = seconds; }

    // Kept so that a test can turn the camera in the middle of a drag.
    engine::Camera* Camera = nullptr;
    std::shared_ptr<DragManager> Manager = std::make_shared<DragManager>();
    std::vector<std::string> Seen;
};

TEST_F(DragManagerTest, APressBecomesADragOnlyPastTenPixelsOrPastAFifthOfASecond) {
    struct Case {
        const char* What;
        float Dx;
        float Dy;
        double Held;
        bool Drags;
    };
    // Both limits are exclusive. The distance is measured in a straight line: (6, 8) is exactly 10
    // pixels and stays a press, while (6, 8.1) is about 10.08 and becomes a drag.
    const Case cases[] = {
        {"still and quick", 0, 0, 0, false},      {"10 px along x", 10, 0, 0, false},
        {"10 px down", 0, -10, 0, false},         {"10 px on a slant", 6, 8, 0, false},
        {"10.5 px", 10.5f, 0, 0, true},           {"just over 10 px on a slant", 6, 8.1f, 0, true},
        {"held exactly 0.2 s", 0, 0, 0.2, false}, {"held 0.2001 s", 0, 0, 0.2001, true},
    };
    TestItem& item = MakeItem({0, 0, 0});
    for (const Case& c : cases) {
        // A new manager for each case keeps a press or drag from carrying over. The item is
        // shared, but no frame runs, so it stays under the press point.
        auto manager = std::make_shared<DragManager>();
        manager->Init();
        manager->ActiveDrag(true);
        SetGameTime(0);
        manager->OnPointerDown(Screen(0, 0));
        SetGameTime(c.Held);
        manager->OnPointer(Screen(0, 0) + Vector3{c.Dx, c.Dy, 0});
        EXPECT_EQ(manager->IsDragging(), c.Drags) << c.What;
        EXPECT_EQ(manager->HeldItem() == &item, c.Drags) << c.What;
        manager->OnPointerUp(Screen(0, 0));
        manager->Deinit();
    }
}

// Goes through the fed mouse state instead of the pointer methods, so it also covers how the
// manager reads input during a frame.
TEST_F(DragManagerTest, AWholeDragByThePointerTellsTheItemTheOriginAndTheViewBusInOrder) {
    TestItem& item = MakeItem({0, 0, 0});
    item.Set(1, {0.5f, 0, 0.5f}, false);
    Manager->Init();
    Manager->ActiveDrag(true);
    Record(item);

    engine::Input::FeedMousePosition(Screen(0, 0).XY());
    engine::Input::FeedMouseButton(0, true);
    Step();
    EXPECT_TRUE(Seen.empty()) << "a fresh press is no drag";
    // This one frame both starts the drag at the press point and moves it to the new point, which
    // is why two item notices come from it. The item's notice carries the offset, (1.5, 2.5),
    // while the origin's has the bare pointer position, (1, 2).
    engine::Input::FeedMousePosition(Screen(1, 2).XY());
    Step();
    // The move and the release arrive in the same frame: the target is updated first, then the
    // drag ends.
    engine::Input::FeedMousePosition(Screen(2, 2).XY());
    engine::Input::FeedMouseButton(0, false);
    Step();

    // The drag starts at the press: the collider's top (0, 0.1, 0) is the first drag point.
    const std::vector<std::string> expected{
        "item started",
        "item dragged 0.50 0.50",
        "origin started",
        "EventDragStarted",
        "item dragged 1.50 2.50",
        "origin dragged 1.00 2.00",
        "item dragged 2.50 2.50",
        "origin dragged 2.00 2.00",
        "item ended",
        "origin ended holding the item",
    };
    EXPECT_EQ(Seen, expected);
    EXPECT_FALSE(Manager->IsDragging());
    EXPECT_EQ(Manager->HeldItem(), nullptr);
    EXPECT_TRUE(zktest::NearVector(item.GetTransform().Position(), {1.5f, 0, 2.5f}, 1e-4f))
        << "it followed its last target before the release";
    EXPECT_TRUE(zktest::NearVector(item.TargetPos(), {2.5f, 0, 2.5f}, 1e-4f));
}

TEST_F(DragManagerTest, ADragStartsAtThePressSoAFastSwipeStillTakesTheItemItBeganOn) {
    TestItem& item = MakeItem({0, 0, 0});
    Manager->Init();
    Manager->ActiveDrag(true);
    Manager->OnPointerDown(Screen(0, 0));
    // The pointer is already 3 units away, far outside the collider's half unit, so a cast from
    // the current point would find nothing.
    Manager->OnPointer(Screen(3, 0));
    EXPECT_EQ(Manager->HeldItem(), &item);
    EXPECT_TRUE(zktest::NearVector(item.TargetPos(), {3, 0, 0}, 1e-4f));
}

TEST_F(DragManagerTest, APressOnEmptyGroundOrOnAFixedItemStartsNothingAndEveryMoveLooksAgain) {
    TestItem& fixed = MakeItem({-2, 0, 0}, false);
    TestItem& item = MakeItem({5, 0, 0});
    Manager->Init();
    Manager->ActiveDrag(true);
    Manager->OnPointerDown(Screen(-2, 0));
    Manager->OnPointer(Screen(-1, 0));
    EXPECT_EQ(Manager->HeldItem(), nullptr) << "CanDrag is off";
    EXPECT_FALSE(fixed.IsDragging());

    // A second press without a release in between replaces the first one's start point.
    Manager->OnPointerDown(Screen(2, 0));
    Manager->OnPointer(Screen(2, 1));
    EXPECT_EQ(Manager->HeldItem(), nullptr) << "nothing under the press";
    item.GetTransform().SetPosition({2, 0, 0});
    // The pointer is 1.5 units from the item along z, beyond its collider, so only a cast at the
    // press point (2, 0) can find it.
    Manager->OnPointer(Screen(2, 1.5f));
    EXPECT_EQ(Manager->HeldItem(), &item) << "the next move casts again at the press";
}

TEST_F(DragManagerTest, LockedInputStartsNoDragButADragUnderWayGoesOn) {
    auto& input = *game::ServiceLocator::Get<game::InputService>();
    TestItem& item = MakeItem({0, 0, 0});
    Manager->Init();
    Manager->ActiveDrag(true);
    // Its address identifies who holds the lock; the same address is passed to unlock.
    int blocker = 0;

    input.LockInput(&blocker);
    Manager->OnPointerDown(Screen(0, 0));
    Manager->OnPointer(Screen(1, 0));
    EXPECT_EQ(Manager->HeldItem(), nullptr);

    input.UnlockInput(&blocker);
    // The press made under the lock was kept: the same move now starts the drag without a new
    // press.
    Manager->OnPointer(Screen(1, 0));
    ASSERT_EQ(Manager->HeldItem(), &item);
    input.LockInput(&blocker);
    Manager->OnPointer(Screen(2, 0));
    EXPECT_TRUE(zktest::NearVector(item.TargetPos(), {2, 0, 0}, 1e-4f));
    Manager->OnPointerUp(Screen(2, 0));
    EXPECT_EQ(Manager->HeldItem(), nullptr);
}

TEST_F(DragManagerTest, ARequestedDragStartsOnlyWhileDragsAreOnAndNoneIsUnderWay) {
    // CanDrag is off here on purpose, to show that a request goes past the check a press has to
    // meet.
    TestItem& first = MakeItem({1, 0, 1}, false);
    TestItem& second = MakeItem({-1, 0, 1});
    Manager->Init();
    Record(first);
    game::EventRequestTryDragItem request;
    request.ItemView = &first;

    game::ViewEventBus::Publish(request);
    EXPECT_EQ(Manager->HeldItem(), nullptr) << "drags are off";

    Manager->ActiveDrag(true);
    game::ViewEventBus::Publish(request);
    ASSERT_EQ(Manager->HeldItem(), &first) << "a request does not ask CanDrag";
    EXPECT_EQ(Seen.front(), "item started");
    EXPECT_EQ(Seen[1], "item dragged 1.00 1.00") << "from the ground under the item's own screen point";

    request.ItemView = &second;
    game::ViewEventBus::Publish(request);
    EXPECT_EQ(Manager->HeldItem(), &first) << "one drag at a time";

    // The finger that swiped lifts and presses again: the requested drag still ends at the next release.
    Manager->OnPointerDown(Screen(1, 1));
    // The release moves the target to its own point before it ends the drag, hence (0, 3) and not
    // (1, 1).
    Manager->OnPointerUp(Screen(0, 3));
    EXPECT_EQ(Manager->HeldItem(), nullptr);
    EXPECT_TRUE(zktest::NearVector(first.TargetPos(), {0, 0, 3}, 1e-4f));
}

TEST_F(DragManagerTest, StopDraggingEndsAtTheLastPositionAndACompletedLevelDestroysTheHeldItem) {
    TestItem& item = MakeItem({0, 0, 0});
    Manager->Init();
    Manager->ActiveDrag(true);
    Record(item);
    Manager->OnPointerDown(Screen(0, 0));
    Manager->OnPointer(Screen(1, 1));
    Seen.clear();
    // Without a pointer position of its own, the stop repeats the last one, (1, 1), as a final
    // drag notice before the end notices.
    Manager->StopDragging();
    EXPECT_EQ(Seen, (std::vector<std::string>{"item dragged 1.00 1.00", "origin dragged 1.00 1.00",
                                              "item ended", "origin ended holding the item"}));
    Manager->StopDragging();
    EXPECT_EQ(Seen.size(), 4u) << "nothing is under way any more";

    Manager->OnPointerDown(Screen(0, 0));
    Manager->OnPointer(Screen(2, 2));
    ASSERT_EQ(Manager->HeldItem(), &item) << "it has not moved: no frame ran";
    // This reference tests false once its object is destroyed, so it can be checked after the item
    // is gone, when using item itself would be invalid.
    engine::Ref<engine::SceneObject> object = &item.GetSceneObject();
    game::ViewEventBus::Publish(game::EventLevelCompleted(1, game::LevelType::Default, true));
    EXPECT_EQ(Manager->HeldItem(), nullptr);
    Step();
    EXPECT_FALSE(object) << "the held item goes with the level";
}

TEST_F(DragManagerTest, APointerWhoseRayMissesTheGroundLeavesTheTargetButTheReleaseStillEnds) {
    TestItem& item = MakeItem({0, 0, 0});
    Manager->Init();
    Manager->ActiveDrag(true);
    Record(item);
    Manager->OnPointerDown(Screen(0, 0));
    Manager->OnPointer(Screen(1, 0));
    // A copy, so the later comparison shows whether the item's target changed.
    const Vector3 target = item.TargetPos();
    // The camera now looks along the ground: no ray meets it.
    Camera->GetTransform().SetRotation(engine::Quaternion::Euler(0, 0, 0));
    Seen.clear();
    Manager->OnPointer(Screen(2, 2));
    EXPECT_TRUE(Seen.empty());
    EXPECT_EQ(item.TargetPos(), target);
    // With no ground point to report, the release skips the final drag notices and sends only the
    // end notices.
    Manager->OnPointerUp(Screen(3, 3));
    EXPECT_EQ(Seen, (std::vector<std::string>{"item ended", "origin ended holding the item"}));
}

// Both halves grab the item 0.4 units off its centre on x and z and move the pointer one unit
// along x; only the offset setting differs.
TEST_F(DragManagerTest, AnItemThatKeepsItsGrabOffsetDoesNotJumpToTheFinger) {
    TestItem& jumping = MakeItem({0, 0, 0});
    Manager->Init();
    Manager->ActiveDrag(true);
    Manager->OnPointerDown(Screen(0.4f, 0.4f));
    Manager->OnPointer(Screen(1.4f, 0.4f));
    EXPECT_TRUE(zktest::NearVector(jumping.TargetPos(), {1.4f, 0, 0.4f}, 1e-3f))
        << "picked at its edge, it jumps";
    Manager->OnPointerUp(Screen(1.4f, 0.4f));

    // Placed at z 4 so that the first item, still near the origin, is not under the second press.
    TestItem& keeping = MakeItem({0, 0, 4});
    keeping.Set(1, {}, true);
    Manager->OnPointerDown(Screen(0.4f, 4.4f));
    Manager->OnPointer(Screen(1.4f, 4.4f));
    ASSERT_EQ(Manager->HeldItem(), &keeping);
    // The grab offset of 0.4 is taken off both axes: 1.4 - 0.4 = 1 and 4.4 - 0.4 = 4, so the item
    // moves exactly as far as the pointer did.
    EXPECT_TRUE(zktest::NearVector(keeping.TargetPos(), {1, 0, 4}, 1e-3f));
}

TEST_F(DragManagerTest, TheItemFollowsItsTargetByAShareEachFrameAndSaysSoUntilItArrives) {
    TestItem& item = MakeItem({0, 0, 0});
    item.Set(0.5f, {}, false);
    Manager->Init();
    Manager->ActiveDrag(true);
    Manager->OnPointerDown(Screen(0, 0));
    Manager->OnPointer(Screen(4, 0));
    std::vector<float> follow;
    // Added after the pointer move, so the list holds only the notices sent while the item
    // follows, not those of the drag's start.
    item.OnDragged.Add([&](DraggableItemView*, Vector3 p) { follow.push_back(p.x); });
    Step(3);
    ASSERT_EQ(follow.size(), 3u);
    // The gap of 4 halves each frame: 2, 1, then 0.5 remain, which puts the item at 2, 3 and 3.5.
    EXPECT_NEAR(follow[0], 2, 1e-3f);
    EXPECT_NEAR(follow[1], 3, 1e-3f);
    EXPECT_NEAR(follow[2], 3.5f, 1e-3f);
    Step(30);
    EXPECT_NEAR(item.GetTransform().Position().x, 4, 1e-2f);
    const size_t said = follow.size();
    Step(5);
    EXPECT_EQ(follow.size(), said) << "arrived: no more follow notices";
}

}  // namespace
