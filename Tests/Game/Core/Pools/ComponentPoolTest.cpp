/*
 * Exercises the component pools by spawning and releasing clones of JSON-described templates and
 * checking state, parent, callbacks and reuse order. ChipView records what a pool does to it, and
 * the fixtures supply a container object and registered templates. The tests go from
 * ExpandablePool, which serves several templates, through MonoPool to ObjectPoolExtensions, whose
 * result depends on whether a CommonLocalPool has woken. Step lets frames pass where a test needs
 * destruction to finish or tweens to advance.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Errors.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Source/Core/Pools/CommonLocalPool.h"
#include "Source/Core/Pools/ExpandablePool.h"
#include "Source/Core/Pools/MonoPool.h"
#include "Source/Core/Pools/ObjectPoolExtensions.h"
#include "Source/Core/Pools/SimpleMonoPoolObject.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/MathAssertions.h"

namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;
using game::ExpandablePool;
using game::IMonoPoolObject;
using game::ObjectPoolExtensions;
using Json = nlohmann::ordered_json;
using testing::ElementsAre;

// A probe that counts the pool's callbacks. It is both a component, so a template can carry it,
// and an IMonoPoolObject, so a pool can manage it.
class ChipView : public engine::Component, public IMonoPoolObject {
public:
    int Spawns = 0;
    int Returns = 0;
    // Where the clone stood when it was told it was spawned.
    Vector3 PositionAtSpawn;
    // Optional hook run inside the return callback, after Returns is raised; left empty, it is
    // skipped. It lets a test call back into the pool halfway through a release.
    std::function<void(ChipView&)> OnReturn;

    void OnSpawnFromPool() override {
        ++Spawns;
        // Read during the callback, since a later look at the transform could not tell whether
        // placement came before or after it.
        PositionAtSpawn = GetTransform().Position();
    }
    void OnReturnToPool() override {
        ++Returns;
        if (OnReturn) {
            OnReturn(*this);
        }
    }
};

// A second poolable type, so that one pool can be tested with two templates at once.
class TokenView : public game::SimpleMonoPoolObject {};
// Lacks the poolable interface on purpose, for the test of a template that cannot be pooled.
class PlainPart : public engine::Component {};

ZK_REGISTER_COMPONENT(ChipView);
ZK_REGISTER_COMPONENT(TokenView);
ZK_REGISTER_COMPONENT(PlainPart);

// For "ChipView" this gives the name "ChipViewTemplate" and one component of type "ChipView".
// Json::array is spelled out so that the single component stays wrapped in an array.
Json PoolableTemplate(const std::string& type) {
    return Json{{"name", type + "Template"}, {"components", Json::array({Json{{"type", type}}})}};
}

class ComponentPoolTest : public zktest::EngineTest {
protected:
    ComponentPoolTest() : Container(*SceneObject::Create("Container")) {
        // Away from the origin so that world and local positions differ: a clone put at local {1,
        // 2, 3} under this container would stand at {101, 2, 3}.
        Container.GetTransform().SetPosition({100, 0, 0});
        engine::Templates::Register("Prefabs/Chip", PoolableTemplate("ChipView"));
        engine::Templates::Register("Prefabs/Token", PoolableTemplate("TokenView"));
    }

    // Gives the component on the template itself, not on a clone. Pools take it as the argument
    // that says what to copy and whose clones to count.
    static const ChipView& Chip() {
        return *engine::Templates::Load("Prefabs/Chip")->GetComponent<ChipView>();
    }
    static const TokenView& Token() {
        return *engine::Templates::Load("Prefabs/Token")->GetComponent<TokenView>();
    }

    SceneObject& Container;
};

class ExpandablePoolTest : public ComponentPoolTest {
protected:
    // The base fixture is constructed first, so Container already exists when the pool takes its
    // transform.
    ExpandablePoolTest() : Pool(&Container.GetTransform()) {
        Pool.OnAfterRelease.Add([this](IMonoPoolObject* clone) { AfterRelease.push_back(clone); });
    }

    // Declared before Pool and so destroyed after it, which keeps the vector valid for as long as
    // the pool's handler can write to it.
    std::vector<IMonoPoolObject*> AfterRelease;
    ExpandablePool Pool;
};

TEST_F(ExpandablePoolTest, TwoSpawnsMakeTwoClonesAndTheFirstReleasedComesBackFirst) {
    ChipView* a = Pool.Spawn(Chip(), {1, 2, 3}, Quaternion::Euler(0, 90, 0));
    ChipView* b = Pool.Spawn(Chip());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a, b);
    EXPECT_EQ(Pool.GetSpawnedCount(Chip()), 2);
    EXPECT_TRUE(a->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(zktest::NearVector(a->PositionAtSpawn, (Vector3{1, 2, 3}), 1e-5f))
        << "OnSpawnFromPool runs once the clone is placed";
    EXPECT_EQ(a->Spawns, 1);

    // Released b first and a second, so the two spawns below must give b and then a; a last-in,
    // first-out store would give a first.
    EXPECT_TRUE(Pool.Release(b));
    EXPECT_TRUE(Pool.Release(a));
    EXPECT_FALSE(b->GetSceneObject().ActiveSelf());
    EXPECT_EQ(b->GetSceneObject().GetParent(), &Container);
    EXPECT_EQ(b->Returns, 1);
    EXPECT_EQ(Pool.GetSpawnedCount(Chip()), 0);

    EXPECT_EQ(Pool.Spawn(Chip()), b);
    EXPECT_EQ(Pool.Spawn(Chip()), a);
    EXPECT_EQ(b->Spawns, 2);
}

TEST_F(ExpandablePoolTest, ASecondReleaseReturnsFalseYetStillRaisesOnAfterRelease) {
    ChipView* chip = Pool.Spawn(Chip());
    EXPECT_TRUE(Pool.Release(chip));
    EXPECT_FALSE(Pool.Release(chip));
    EXPECT_EQ(chip->Returns, 1);
    // Two entries for one clone: the refused second release still raised the event, though Returns
    // shows the clone heard of only one.
    EXPECT_THAT(AfterRelease, ElementsAre(chip, chip));
}

TEST_F(ExpandablePoolTest, AReleaseFromInsideTheClonesOwnReturnCallbackReturnsFalse) {
    ChipView* chip = Pool.Spawn(Chip());
    // Starts as true so that false at the end proves the nested call ran and was refused.
    bool inner = true;
    chip->OnReturn = [this, &inner](ChipView& self) { inner = Pool.Release(&self); };
    EXPECT_TRUE(Pool.Release(chip));
    EXPECT_FALSE(inner);
    EXPECT_EQ(chip->Returns, 1);
}

TEST_F(ExpandablePoolTest, AnObjectNotMadeHereIsNotReleasedAndRaisesNothing) {
    // Built directly in the scene, so the pool has no record of it even though its type is
    // poolable.
    ChipView& stranger = SceneObject::Create("Stranger")->AddComponent<ChipView>();
    EXPECT_FALSE(Pool.Release(&stranger));
    EXPECT_TRUE(stranger.GetSceneObject().ActiveSelf());
    EXPECT_EQ(stranger.Returns, 0);
    EXPECT_TRUE(AfterRelease.empty());
}

TEST_F(ExpandablePoolTest, AOneShotReleaseHandlerRunsAtTheNextReleaseOnly) {
    ChipView* chip = Pool.Spawn(Chip());
    ChipView* other = Pool.Spawn(Chip());
    std::vector<std::string> calls;
    Pool.AddReleaseHandler(chip, [&calls](IMonoPoolObject*) { calls.push_back("first"); });
    Pool.AddReleaseHandler(chip, [&calls](IMonoPoolObject*) { calls.push_back("second"); });
    // Handlers belong to one clone: releasing other must not run those added for chip.
    Pool.Release(other);
    EXPECT_TRUE(calls.empty());
    Pool.Release(chip);
    EXPECT_THAT(calls, ElementsAre("first", "second"));
    // Two spawns are needed to bring chip out again, because other was released earlier and is
    // handed out first. The count staying at 2 after the next release shows that the handlers were
    // dropped once they had run.
    Pool.Spawn(Chip());
    Pool.Spawn(Chip());
    Pool.Release(chip);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ExpandablePoolTest, ReleaseAllReturnsEveryCloneOfEveryTemplateWithoutOnAfterRelease) {
    ChipView* chip = Pool.Spawn(Chip());
    ChipView* chip2 = Pool.Spawn(Chip());
    TokenView* token = Pool.Spawn(Token());
    int handled = 0;
    Pool.AddReleaseHandler(token, [&handled](IMonoPoolObject*) { ++handled; });
    Pool.ReleaseAll();
    EXPECT_EQ(Pool.GetSpawnedCount(Chip()), 0);
    EXPECT_EQ(Pool.GetSpawnedCount(Token()), 0);
    EXPECT_FALSE(chip->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(chip2->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(token->GetSceneObject().ActiveSelf());
    // ReleaseAll still runs the one-shot handler of a clone; it is only the pool-wide
    // OnAfterRelease that stays silent.
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(AfterRelease.empty());
}

TEST_F(ExpandablePoolTest, WarmMakesClonesAtRestThatSpawnsTakeBeforeMakingNewOnes) {
    EXPECT_EQ(Pool.GetSpawnedCount(Chip()), 0) << "a template that never spawned";
    Pool.Warm(Chip(), 2);
    // The argument true takes in inactive objects; without them the resting clones would not be
    // found.
    std::vector<ChipView*> resting = Container.GetComponentsInChildren<ChipView>(true);
    ASSERT_EQ(resting.size(), 2u);
    for (ChipView* chip : resting) {
        EXPECT_FALSE(chip->GetSceneObject().ActiveSelf());
        EXPECT_EQ(chip->Spawns, 0);
    }
    EXPECT_EQ(Pool.Spawn(Chip()), resting[0]);
    EXPECT_EQ(Pool.Spawn(Chip()), resting[1]);
    // Still two clones after two spawns, so the warmed ones were used and none was added.
    EXPECT_EQ(Container.GetComponentsInChildren<ChipView>(true).size(), 2u);
}

// However a resting clone dies, the next spawn makes a fresh one.
TEST_F(ExpandablePoolTest, ACloneDestroyedFromOutsideIsNeverHandedOutAgain) {
    // With true the frame ends and the object is really gone before the next spawn. With false
    // destruction has only been requested, so the pool has to notice the pending request on an
    // object that still exists.
    for (bool frameEnded : {true, false}) {
        SCOPED_TRACE(frameEnded);
        ChipView* chip = Pool.Spawn(Chip());
        engine::Ref<ChipView> watched(chip);
        Pool.Release(chip);
        engine::Destroy(&chip->GetSceneObject());
        if (frameEnded) {
            Step();
        }
        ChipView* next = Pool.Spawn(Chip());
        // Compared through Ref and not by raw pointer, since a new clone may be allocated at the
        // address of the dead one.
        EXPECT_NE(engine::Ref<ChipView>(next), watched);
        EXPECT_FALSE(next->IsDestroyRequested());
        EXPECT_FALSE(next->GetSceneObject().IsDestroyRequested());
        // Hands the clone back and ends the frame, so the second round starts with nothing out and
        // no destruction pending.
        Pool.Release(next);
        Step();
    }
}

TEST_F(ExpandablePoolTest, ACloneDestroyedWhileOutIsDroppedFromTheCount) {
    ChipView* gone = Pool.Spawn(Chip());
    ChipView* kept = Pool.Spawn(Chip());
    engine::Destroy(&gone->GetSceneObject());
    Step();
    // One of two clones died while out, so the count falls from 2 to 1 with no Release call.
    // ReleaseAll must then cope with the missing one and still return kept.
    EXPECT_EQ(Pool.GetSpawnedCount(Chip()), 1);
    Pool.ReleaseAll();
    EXPECT_EQ(kept->Returns, 1);
    EXPECT_EQ(Pool.GetSpawnedCount(Chip()), 0);
}

TEST_F(ExpandablePoolTest, ReleaseKillsTheTweensOfTheCloneAndOfItsTransform) {
    ChipView* chip = Pool.Spawn(Chip());
    float value = 0;
    // Two tweens with different targets, the transform and the component, because a release has to
    // stop both. The asserts below make sure they were running beforehand.
    engine::Tweens::Move(chip->GetTransform(), {5, 5, 5}, 1.0f);
    engine::Tweens::To(value, 1.0f, 1.0f).SetTarget(chip);
    ASSERT_TRUE(engine::Tweens::IsTweening(&chip->GetTransform()));
    ASSERT_TRUE(engine::Tweens::IsTweening(chip));
    Pool.Release(chip);
    EXPECT_FALSE(engine::Tweens::IsTweening(&chip->GetTransform()));
    EXPECT_FALSE(engine::Tweens::IsTweening(chip));
    Step(5);
    // A value of 0 after more steps shows the tween was stopped and did not jump to its end value
    // of 1.
    EXPECT_FLOAT_EQ(value, 0);
}

TEST_F(ExpandablePoolTest, AnOverrideActionReplacesTheDeactivation) {
    std::vector<IMonoPoolObject*> overridden;
    // The second argument is called with the released clone in place of deactivating it, so the
    // clone stays active under the container.
    ExpandablePool pool(&Container.GetTransform(),
                        [&overridden](IMonoPoolObject* clone) { overridden.push_back(clone); });
    ChipView* chip = pool.Spawn(Chip());
    pool.Release(chip);
    EXPECT_THAT(overridden, ElementsAre(chip));
    EXPECT_TRUE(chip->GetSceneObject().ActiveSelf());
    EXPECT_EQ(chip->GetSceneObject().GetParent(), &Container);
}

TEST_F(ComponentPoolTest, MonoPoolCallsOnSpawnBeforeAnyPlacementAndRaisesItsEvents) {
    std::vector<std::string> events;
    game::MonoPool pool(&Container.GetTransform(), Chip());
    pool.OnWarm.Add([&events](IMonoPoolObject*) { events.push_back("warm"); });
    pool.OnRelease.Add([&events](IMonoPoolObject*) { events.push_back("release"); });
    // Spawn gives back the poolable interface, so the cast recovers the concrete type and also
    // checks that the template's own component was cloned.
    auto* chip = dynamic_cast<ChipView*>(pool.Spawn(true));
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->Spawns, 1);
    EXPECT_EQ(chip->GetSceneObject().GetParent(), &Container);
    EXPECT_TRUE(pool.Release(chip));
    EXPECT_FALSE(pool.Release(chip));
    // One "release" for two calls: unlike OnAfterRelease of ExpandablePool, this event is not
    // raised by a refused release.
    EXPECT_THAT(events, ElementsAre("warm", "release"));
    EXPECT_EQ(pool.Spawn(false), chip);
    EXPECT_EQ(chip->Spawns, 1) << "callOnSpawn false";
}

TEST_F(ComponentPoolTest, AFactoryThatMakesNothingFailsTheSpawn) {
    // The cast gives the lambda the return type IMonoPoolObject*; a bare nullptr would make it
    // std::nullptr_t.
    game::MonoPool pool(nullptr, [] { return static_cast<IMonoPoolObject*>(nullptr); });
    EXPECT_THROW(pool.Spawn(true), engine::MissingObjectError);
    EXPECT_EQ(pool.GetSpawnedCount(), 0);
}

TEST_F(ComponentPoolTest, ATemplateWithoutAPoolableComponentFailsTheWarmAndLeavesNoCopy) {
    engine::Templates::Register("Prefabs/Plain", PoolableTemplate("PlainPart"));
    const auto& plain = *engine::Templates::Load("Prefabs/Plain")->GetComponent<PlainPart>();
    ExpandablePool pool(&Container.GetTransform());
    EXPECT_THROW(pool.Warm(plain), engine::MissingObjectError);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "has no poolable component"));
    // The copy is made before its lack of a poolable component matters, so a failed warm must not
    // leave one under the container.
    EXPECT_EQ(Container.ChildCount(), 0u);
}

TEST_F(ComponentPoolTest, BeforeTheSharedPoolWakesSpawnMakesPlainCopiesAndReleaseLeavesThemAlone) {
    // On an inactive object the shared pool has not woken.
    SceneObject& host = *SceneObject::Create("CommonLocalPool");
    // Must come before AddComponent: on an active object the shared pool wakes as soon as it is
    // added, as the next test shows.
    host.SetActive(false);
    host.AddComponent<game::CommonLocalPool>();

    ChipView* a = ObjectPoolExtensions::Spawn(Chip(), Vector3{1, 0, 0});
    ChipView* b = ObjectPoolExtensions::Spawn(Chip());
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(zktest::NearVector(a->GetTransform().Position(), (Vector3{1, 0, 0}), 1e-6f));
    // Zero because a plain copy is not pooled and gets no spawn callback. For the same reason the
    // handler added below is never called and Release leaves the object active.
    EXPECT_EQ(a->Spawns, 0);
    int handled = 0;
    ObjectPoolExtensions::AddOnReleaseHandler(a, [&handled](IMonoPoolObject*) { ++handled; });
    ObjectPoolExtensions::Release(a);
    EXPECT_TRUE(a->GetSceneObject().ActiveSelf());
    EXPECT_EQ(a->GetSceneObject().GetParent(), nullptr);
    EXPECT_EQ(a->Returns, 0);
    EXPECT_EQ(handled, 0);
}

TEST_F(ComponentPoolTest, OnceTheSharedPoolHasWokenItPoolsUnderItsOwnTransform) {
    SceneObject& host = *SceneObject::Create("CommonLocalPool");
    auto& shared = host.AddComponent<game::CommonLocalPool>();
    // Instance is set by the time AddComponent returns, so the calls below go through the shared
    // pool.
    ASSERT_EQ(game::CommonLocalPool::Instance(), &shared);

    ChipView* chip = ObjectPoolExtensions::Spawn(Chip(), Vector3{0, 2, 0}, Vector3{0, 90, 0});
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->Spawns, 1);
    EXPECT_NEAR(chip->GetTransform().EulerAngles().y, 90, 1e-3);
    int handled = 0;
    ObjectPoolExtensions::AddOnReleaseHandler(chip, [&handled](IMonoPoolObject*) { ++handled; });
    ObjectPoolExtensions::Release(chip);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(chip->Returns, 1);
    EXPECT_FALSE(chip->GetSceneObject().ActiveSelf());
    // Released clones are kept under the object that carries the shared pool, and the next spawn
    // takes the same clone from there.
    EXPECT_EQ(chip->GetSceneObject().GetParent(), &host);
    EXPECT_EQ(ObjectPoolExtensions::Spawn(Chip()), chip);
}

}  // namespace
