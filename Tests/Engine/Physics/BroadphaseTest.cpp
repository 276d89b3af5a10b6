/*
 * Holds the physics queries against a plain walk over the colliders, which serves as the reference
 * answer. Random scenes are built from a seed, queried, shaken up and queried again, and both ways
 * must give the same colliders in the same order. The remaining tests use small fixed scenes to
 * pin the order across scenes, the moment at which a move or a switch counts within a frame step,
 * and the removal of destroyed colliders.
 */
#include "Engine/Physics/Broadphase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

// What the queries answered before the index: every collider of the loaded scenes walked in scene order,
// tested where it stands now.
std::vector<Collider*> WalkedColliders(uint32_t mask, bool triggers) {
    std::vector<Collider*> out;
    for (Collider* c : SceneManager::FindObjectsOfType<Collider>()) {
        if (c->IsEnabled() && (!c->IsTrigger || triggers) && Layers::Contains(mask, c->GetSceneObject().GetLayer())) {
            out.push_back(c);
        }
    }
    return out;
}

// The result stays in walk order because ExpectSameAnswers compares the vectors element by
// element: the right colliders in another order count as a failure.
std::vector<Collider*> WalkedOverlap(Vector3 center, float radius, uint32_t mask, bool triggers) {
    std::vector<Collider*> out;
    for (Collider* c : WalkedColliders(mask, triggers)) {
        if (c->OverlapsSphere(center, radius)) {
            out.push_back(c);
        }
    }
    return out;
}

std::vector<RaycastHit> WalkedRaycast(const Ray& ray, float maxDistance, uint32_t mask, bool triggers) {
    std::vector<RaycastHit> hits;
    for (Collider* c : WalkedColliders(mask, triggers)) {
        RaycastHit hit;
        if (c->Raycast(ray, maxDistance, hit)) {
            hits.push_back(hit);
        }
    }
    // The sort has to be stable so that hits at equal distance stay in walk order. Otherwise two
    // colliders struck at the same distance could swap places and fail the comparison.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.Distance < b.Distance; });
    return hits;
}

std::vector<Collider*> HitColliders(const std::vector<RaycastHit>& hits) {
    std::vector<Collider*> out;
    for (const auto& h : hits) {
        out.push_back(h.Collider);
    }
    return out;
}

// One generator feeds the scene, the shaking and the queries, so a seed fixes a whole run. Adding
// or removing a single draw changes everything drawn after it.
class BroadphaseTest : public zktest::EngineTest {
protected:
    // Calls inside a braced list run from left to right, so the coordinates of a vector are drawn
    // in a fixed order.
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(_rng); }
    // Gives 0 to n - 1, so n must be at least 1. Pick(k) == 0 is used throughout as a chance of
    // one in k.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(_rng); }

    // A battlefield of colliders: roots and children, turned and scaled, some far out, some triggers,
    // some switched off, on a few layers.
    void BuildScene(int count) {
        for (int i = 0; i < count; ++i) {
            // About two objects in three become roots; the others hang under one made earlier, so
            // chains can grow several levels deep. The test for an empty list comes first because
            // Pick can't take 0.
            SceneObject* parent = _objects.empty() || Pick(3) > 0 ? nullptr : _objects[size_t(Pick(int(_objects.size())))].Get();
            Ref<SceneObject> o = SceneObject::Create("o" + std::to_string(i), parent);
            o->GetTransform().SetLocalPosition({Uniform(-20, 20), Uniform(-2, 2), Uniform(-30, 30)});
            if (Pick(3) == 0) {
                o->GetTransform().SetLocalEulerAngles({Uniform(0, 360), Uniform(0, 360), Uniform(0, 360)});
            }
            if (Pick(4) == 0) {
                o->GetTransform().SetLocalScale({Uniform(0.5f, 2), Uniform(0.5f, 2), Uniform(0.5f, 2)});
            }
            // Replaces the position set above for about one object in forty, to put a few
            // colliders far from the crowd.
            if (Pick(40) == 0) {
                o->GetTransform().SetLocalPosition({Uniform(-500, 500), 0, Uniform(-500, 500)});
            }
            int shapes = 1 + Pick(2);
            for (int s = 0; s < shapes; ++s) {
                Collider* c = nullptr;
                if (Pick(2) == 0) {
                    auto& sphere = o->AddComponent<SphereCollider>();
                    sphere.Radius = Uniform(0.1f, 2);
                    sphere.Center = {Uniform(-1, 1), 0, Uniform(-1, 1)};
                    c = &sphere;
                } else {
                    auto& box = o->AddComponent<BoxCollider>();
                    box.Size = {Uniform(0.2f, 4), Uniform(0.2f, 4), Uniform(0.2f, 4)};
                    if (Pick(30) == 0) {
                        box.Size = {200, 1, 200};  // a ground plate larger than the index's cells
                    }
                    c = &box;
                }
                c->IsTrigger = Pick(5) == 0;
                if (Pick(10) == 0) {
                    c->SetEnabled(false);
                }
            }
            // Layer 5 is the one ExpectSameAnswers sometimes asks for alone, so the mask has both
            // something to find and something to leave out.
            o->SetLayer(Pick(6) == 0 ? 5 : 0);
            if (Pick(15) == 0) {
                o->SetActive(false);
            }
            _objects.push_back(o);
        }
    }

    // Moves, turns, re-parents, re-orders and switches things, as a frame of the game might.
    void Shake() {
        for (int k = 0; k < 30; ++k) {
            Ref<SceneObject>& o = _objects[size_t(Pick(int(_objects.size())))];
            // Two of the seven values lead to a move, which makes it twice as likely as any other
            // change.
            switch (Pick(7)) {
                case 0:
                case 1:
                    o->GetTransform().SetPosition({Uniform(-20, 20), Uniform(-2, 2), Uniform(-30, 30)});
                    break;
                case 2:
                    o->GetTransform().SetLocalEulerAngles({0, Uniform(0, 360), 0});
                    break;
                case 3:
                    // Changes the order of the scene and no placement. Answers that kept the old
                    // order would hold the right colliders in the wrong sequence.
                    o->SetSiblingIndex(0);
                    break;
                case 4:
                    o->SetActive(!o->ActiveSelf());
                    break;
                case 5: {
                    auto* c = o->GetComponent<Collider>();
                    if (c) {
                        c->SetEnabled(!c->IsEnabled());
                    }
                    break;
                }
                // Resizes the shape itself while the transform stays untouched, so watching
                // transforms alone would miss this change.
                default: {
                    if (auto* s = o->GetComponent<SphereCollider>()) {
                        s->Radius = Uniform(0.1f, 3);
                    } else if (auto* b = o->GetComponent<BoxCollider>()) {
                        b->Size.x = Uniform(0.2f, 5);
                    }
                    break;
                }
            }
        }
    }

    // A failed ASSERT leaves only this helper, not the test that called it, so later rounds still
    // run.
    void ExpectSameAnswers(int queries) {
        for (int q = 0; q < queries; ++q) {
            Vector3 center{Uniform(-25, 25), Uniform(-3, 3), Uniform(-35, 35)};
            float radius = Uniform(0, 6);
            uint32_t mask = Pick(4) == 0 ? Layers::MaskOf(5) : Layers::AllLayers;
            bool triggers = Pick(3) > 0;
            auto query = triggers ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore;
            ASSERT_EQ(Physics::OverlapSphere(center, radius, mask, query), WalkedOverlap(center, radius, mask, triggers))
                << "sphere at " << center.x << ", " << center.y << ", " << center.z << " r " << radius;

            Vector3 from{Uniform(-40, 40), Uniform(-10, 20), Uniform(-50, 50)};
            Vector3 direction{Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1)};
            if (Pick(4) == 0) {
                direction = {Uniform(-0.01f, 0.01f), -1, Uniform(-0.01f, 0.01f)};  // from the camera, nearly down
            }
            Ray ray(from, direction);
            float distance = Pick(3) == 0 ? Physics::Infinity : Uniform(0, 60);
            auto ours = Physics::RaycastAll(ray, distance, mask, query);
            auto walked = WalkedRaycast(ray, distance, mask, triggers);
            ASSERT_EQ(HitColliders(ours), HitColliders(walked));
            // The assertion above has shown both lists to be equally long, so walked[i] is in
            // range. Distances are compared without tolerance: going through the index must not
            // alter a result even by rounding.
            for (size_t i = 0; i < ours.size(); ++i) {
                EXPECT_EQ(ours[i].Distance, walked[i].Distance);
                EXPECT_EQ(ours[i].Point, walked[i].Point);
                EXPECT_EQ(ours[i].Normal, walked[i].Normal);
            }
        }
    }

    std::mt19937 _rng;
    std::vector<Ref<SceneObject>> _objects;
};

TEST_F(BroadphaseTest, AnswersAsAWalkOfTheScenesWouldOnRandomScenes) {
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        // Seeding anew for each scene lets a failure be repeated from the traced seed alone,
        // whatever ran before it.
        _rng.seed(seed);
        BuildScene(150);
        ExpectSameAnswers(60);
        // Outside the frame every query sees the latest placement.
        for (int round = 0; round < 4; ++round) {
            Shake();
            ExpectSameAnswers(30);
        }
        // BuildScene picks parents from this list, so it must be empty before the next seed or new
        // objects could be hung under destroyed ones.
        _objects.clear();
        for (SceneObject* root : SceneManager::GetActiveScene()->GetRootObjects()) {
            DestroyImmediate(root);
        }
    }
}

TEST_F(BroadphaseTest, ScenesAreAnsweredInLoadOrderWithTheKeptObjectsFirst) {
    SceneManager::Register("Extra", [](Scene&) {
        Ref<SceneObject> o = SceneObject::Create("InExtra");
        o->AddComponent<SphereCollider>().Radius = 1;
    });
    // The objects are made in the order First, InExtra, Kept, while the expected answer is Kept,
    // First, InExtra. Order of creation therefore can't pass for the right one. All three spheres
    // lie around the origin, so the single query finds them all.
    Ref<SceneObject> first = SceneObject::Create("First");
    first->AddComponent<SphereCollider>().Radius = 1;
    SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
    Ref<SceneObject> kept = SceneObject::Create("Kept");
    kept->AddComponent<SphereCollider>().Radius = 1;
    kept->DontDestroyOnLoad();

    std::vector<std::string> names;
    for (Collider* c : Physics::OverlapSphere({0, 0, 0}, 0.5f)) {
        names.push_back(c->GetSceneObject().Name());
    }
    std::vector<std::string> walked;
    for (Collider* c : WalkedOverlap({0, 0, 0}, 0.5f, Layers::AllLayers, true)) {
        walked.push_back(c->GetSceneObject().Name());
    }
    EXPECT_EQ(names, walked);
    // Agreeing with the walk isn't enough here, as both could share a wrong order, so the names
    // are spelled out too.
    EXPECT_EQ(names, (std::vector<std::string>{"Kept", "First", "InExtra"}));
}

// Moves in the middle of a frame step: they count from the next step on, or at once after a sync.
class MoveAndAsk : public Component {
public:
    Ref<SceneObject> Target;
    std::vector<size_t> Seen;

    void Update() override {
        Seen.push_back(Physics::OverlapSphere({0, 0, 0}, 0.5f).size());
        Target->GetTransform().SetPosition({0, 0, 0});
        // Read where it stood at the step's first query.
        Seen.push_back(Physics::OverlapSphere({0, 0, 0}, 0.5f).size());
        Physics::SyncTransforms();
        Seen.push_back(Physics::OverlapSphere({0, 0, 0}, 0.5f).size());
        // Leaves the target where the test first put it, so that the next frame starts from the
        // same state.
        Target->GetTransform().SetPosition({50, 0, 0});
    }
    // A later step reads it where it stands.
    void LateUpdate() override { Seen.push_back(Physics::OverlapSphere({50, 0, 0}, 0.5f).size()); }
};

TEST_F(BroadphaseTest, AMoveInsideAFrameStepCountsFromTheNextStepOrAfterASync) {
    Ref<SceneObject> ball = SceneObject::Create("Ball");
    ball->GetTransform().SetPosition({50, 0, 0});
    ball->AddComponent<SphereCollider>();
    auto& asker = SceneObject::Create("Asker")->AddComponent<MoveAndAsk>();
    asker.Target = ball;
    Step(2);
    // Four numbers per frame. The ball starts at 50, so the origin holds 0; after the move still
    // 0; after the sync 1; and LateUpdate finds 1 back at 50. The second frame repeats the first.
    EXPECT_EQ(asker.Seen, (std::vector<size_t>{0, 0, 1, 1, 0, 0, 1, 1}));
    // Outside the frame a query always reads the latest placement.
    ball->GetTransform().SetPosition({0, 0, 0});
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.5f).size(), 1u);
}

// Asks before and after flipping the target within one Update, with no sync between, unlike
// MoveAndAsk.
class SwitchAndAsk : public Component {
public:
    Ref<SceneObject> Target;
    std::vector<size_t> Seen;
    void Update() override {
        Seen.push_back(Physics::OverlapSphere({0, 0, 0}, 0.5f).size());
        Target->SetActive(!Target->ActiveSelf());
        Seen.push_back(Physics::OverlapSphere({0, 0, 0}, 0.5f).size());
    }
};

TEST_F(BroadphaseTest, SwitchingAColliderOnOrOffCountsAtOnce) {
    Ref<SceneObject> ball = SceneObject::Create("Ball");
    ball->AddComponent<SphereCollider>();
    ball->SetActive(false);
    auto& asker = SceneObject::Create("Asker")->AddComponent<SwitchAndAsk>();
    asker.Target = ball;
    Step(2);
    // The ball starts switched off: frame one sees 0, switches it on and sees 1; frame two sees 1,
    // switches it off and sees 0. If a switch waited for the next step as a move does, this would
    // read 0, 0, 1, 1.
    EXPECT_EQ(asker.Seen, (std::vector<size_t>{0, 1, 1, 0}));
}

TEST_F(BroadphaseTest, ADestroyedColliderLeavesTheIndex) {
    Ref<SceneObject> ball = SceneObject::Create("Ball");
    ball->AddComponent<SphereCollider>();
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.5f).size(), 1u);
    EXPECT_EQ(Broadphase::IndexedCount(), 1u);
    DestroyImmediate(ball.Get());
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.5f).empty());
    // An empty answer could also come from a collider that is merely passed over; the count shows
    // that its entry is gone.
    EXPECT_EQ(Broadphase::IndexedCount(), 0u);
}

}  // namespace
}  // namespace engine
