/*
 * Drives hero attacks frame by frame in a battle world and checks how much damage arrives, how
 * often and at what game time. A test spawns a hero, steps once and then calls Attack on the
 * attack component itself, so it decides the target and the amounts. The blow or shot follows
 * either from the running clip as frames pass or from a direct call of RangeAttackAnimationEvent.
 * Results are read from a recording target or from the health that enemies have lost. The
 * projectile speed test needs no battle and gives records to a bare component.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Game/Battle/MeleeAttackComponent.h"
#include "Source/Game/Battle/RangeAttackComponent.h"
#include "Source/Game/Battle/StatValueData.h"
#include "Source/Game/Battle/UnitEconomy.h"
#include "Tests/Game/Battle/BattleWorld.h"

namespace {

using game::EnemyCharacter;
using game::HeroCharacter;
using game::StatType;
using game::UnitType;

// Something to hit that never moves, never fights back and remembers each hit with its game time.
class Dummy : public game::IDamageReceiver {
public:
    explicit Dummy(engine::Vector3 at) : _object(engine::SceneObject::Create("Dummy")) {
        _object->GetTransform().SetPosition(at);
    }
    engine::Transform* DamageReceiverTransform() const override { return &_object->GetTransform(); }
    float Health() const override { return 100; }
    void ApplyDamage(float damage, bool /*triggerGetHit*/) override {
        Hits.push_back(damage);
        HitTimes.push_back(engine::Time::GameTime());
    }
    void MoveTo(engine::Vector3 at) { _object->GetTransform().SetPosition(at); }

    // Both lists grow in the same call, so one index in the two describes one hit and its moment.
    std::vector<float> Hits;
    std::vector<float> HitTimes;

private:
    engine::Ref<engine::SceneObject> _object;
};

class CombatTest : public zktest::BattleWorldTest {
protected:
    void SetUp() override { StartLevel(1000); }

    template <class T>
    static T& AttackOf(const HeroCharacter& hero) {
        // T must match the unit type, because a failed cast gives null and is dereferenced here:
        // the tests pair the Swordsman with the melee component, the Archer and the Cannon with
        // the range one.
        return *dynamic_cast<T*>(hero.GetView()->GetAttackComponent());
    }
    static engine::Vector3 SpawnPoint(const HeroCharacter& hero) {
        return hero.GetView()->GetSceneObject().Find("Body/SpawnPoint")->GetTransform().Position();
    }
};

TEST_F(CombatTest, AMeleeBlowLandsAtTheClipsHitFrameOnlyOnATargetInReach) {
    struct Case {
        const char* Name;
        float Away;
        bool Lands;
    };
    for (const Case c : {Case{"in reach", 0.5f, true}, Case{"across the field", 5.0f, false}}) {
        SCOPED_TRACE(c.Name);
        RestartFieldWorld();
        StartLevel(1000);
        HeroCharacter& hero = Hero(UnitType::Swordsman, {-2, 0, 6});
        Step();
        hero.Movement()->Stop();
        Dummy dummy(At(hero) + engine::Vector3{c.Away, 0, 0});
        const float start = engine::Time::GameTime();
        AttackOf<game::MeleeAttackComponent>(hero).Attack(&dummy, 9, 4);
        // Twelve frames are 0.2 s, short of the hit frame at about 0.3 s. The 48 that follow
        // complete one second, long enough to show a second hit if there were one.
        Step(12);
        EXPECT_TRUE(dummy.Hits.empty()) << "nothing before the blow comes down";
        Step(48);
        if (c.Lands) {
            ASSERT_EQ(dummy.Hits, std::vector<float>{9.0f}) << "once, the direct damage only";
            EXPECT_NEAR(dummy.HitTimes[0] - start, 0.3f, 2.5f / 60);
        } else {
            EXPECT_TRUE(dummy.Hits.empty());
        }
        // The pending target is cleared after a miss as well as after a hit.
        EXPECT_EQ(AttackOf<game::MeleeAttackComponent>(hero).PendingTarget(), nullptr);
    }
}

// The shot leaves at the clip's shot frame and flies at the record's speed on game time, to where the target
// stood then: slow motion stretches it in frames but not in game seconds.
TEST_F(CombatTest, AShotLandsAfterItsFlightOnGameTime) {
    for (const float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        RestartFieldWorld();
        StartLevel(1000);
        HeroCharacter& archer = Hero(UnitType::Archer, {-2, 0, 6});
        Step();
        archer.Movement()->Stop();
        engine::Time::SetTimeScale(scale);
        Dummy dummy(At(archer) + engine::Vector3{3, 0, 0});
        const float start = engine::Time::GameTime();
        auto& attack = AttackOf<game::RangeAttackComponent>(archer);
        attack.Attack(&dummy, 7, 0);
        std::optional<float> fired;
        float distance = 0;
        for (int i = 0; i < 240 && dummy.Hits.empty(); ++i) {
            Step();
            // The pending target turning null is the sign that the shot has left. Time and
            // distance are taken in that first frame, before the dummy is moved again below.
            if (!fired && attack.PendingTarget() == nullptr) {
                fired = engine::Time::GameTime() - start;
                distance = engine::Vector3::Distance(SpawnPoint(archer),
                                                     dummy.DamageReceiverTransform()->Position());
            }
            // The dummy keeps creeping sideways after the distance was measured, so the expected
            // flight time belongs to where it stood at the shot and not to where it is when hit.
            dummy.MoveTo(dummy.DamageReceiverTransform()->Position() + engine::Vector3{0, 0, 0.01f});
        }
        ASSERT_EQ(dummy.Hits, std::vector<float>{7.0f});
        ASSERT_TRUE(fired.has_value());
        EXPECT_NEAR(*fired, 0.3f, 2.5f / 60);
        // For a distance of 3 the flight takes 3 / 8 = 0.375 s, which puts the hit about 0.675 s
        // after the attack. The tolerance is two and a half frames.
        EXPECT_NEAR(dummy.HitTimes[0] - start, *fired + distance / 8.0f, 2.5f / 60);
        engine::Time::SetTimeScale(1);
    }
}

TEST_F(CombatTest, EachShotKeepsItsOwnTargetAndDamageAndLandsAfterItsShooterDied) {
    HeroCharacter& archer = Hero(UnitType::Archer, {-2, 0, 6});
    Step();
    Dummy first(At(archer) + engine::Vector3{3, 0, 0});
    Dummy second(At(archer) + engine::Vector3{0, 0, 3});
    auto& attack = AttackOf<game::RangeAttackComponent>(archer);
    attack.Attack(&first, 7, 0);
    // Raising the event by hand fires the pending shot at once. No frame passes between the two
    // attacks, so the first arrow is still in flight when the second target is set.
    attack.RangeAttackAnimationEvent();
    attack.Attack(&second, 11, 0);
    attack.RangeAttackAnimationEvent();
    attack.RangeAttackAnimationEvent();  // nothing pending: no third shot
    archer.Destroy();
    Step(120);
    EXPECT_EQ(first.Hits, std::vector<float>{7.0f});
    EXPECT_EQ(second.Hits, std::vector<float>{11.0f});
    EXPECT_EQ(ViewsOut(), 0u) << "the arrows are back in their pool";
}

// The blast reaches every enemy near the impact once, whatever number of colliders it carries; the main
// target takes both the blast and the direct damage.
TEST_F(CombatTest, AreaDamageGoesOnceToEachEnemyNearTheImpact) {
    HeroCharacter& cannon = Hero(UnitType::Cannon, {0, 0, 3});
    Step();
    cannon.Movement()->Stop();
    EnemyCharacter& target = Enemy("Troll", {0, 0, 7});
    EnemyCharacter& beside = Enemy("Troll", {0.6f, 0, 7.2f});
    EnemyCharacter& far = Enemy("Troll", {-3.5f, 0, 13});
    // A second collider on the same enemy: a blast that counted colliders would take 24 from it
    // instead of 12.
    beside.GetView()->GetSceneObject().AddComponent<engine::SphereCollider>().Radius = 0.2f;
    // One starting value serves all three enemies, as they are of the same kind.
    const float full = target.Health();
    auto& attack = AttackOf<game::RangeAttackComponent>(cannon);
    ASSERT_TRUE(attack.HasAoeDamage());
    attack.Attack(&target, 20, 12);
    attack.RangeAttackAnimationEvent();
    Step(60);
    // Direct damage of 20 plus the blast of 12. The enemy beside it stands about 0.63 away and
    // takes the blast alone; the far one, almost 7 away, takes nothing.
    EXPECT_FLOAT_EQ(full - target.Health(), 32);
    EXPECT_FLOAT_EQ(full - beside.Health(), 12);
    EXPECT_FLOAT_EQ(full - far.Health(), 0);
}

TEST_F(CombatTest, TheProjectileSpeedComesFromTheRecordAndABadOneFliesAtTheFallback) {
    struct Case {
        const char* Name;
        std::optional<float> Speed;
        float Expected;
        size_t Errors;
    };
    // A missing speed is a normal record and falls back to 1 silently, while a zero or negative
    // one falls back to 1 and logs one error.
    const std::vector<Case> cases = {{"from the record", 7, 7, 0},
                                     {"none in the record", std::nullopt, 1, 0},
                                     {"zero", 0, 1, 1},
                                     {"negative", -2, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Logs().Clear();
        game::UnitEconomy record;
        record.UnitId = "Test";
        // Without a value the record gets no speed entry at all, which is a different case from an
        // entry holding 0.
        if (c.Speed) {
            game::StatValueData stat;
            stat.StatType = StatType::ProjectileSpeed;
            stat.StatValue = *c.Speed;
            record.Stats.push_back(stat);
        }
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Shooter");
        auto* attack = &object->AddComponent<game::RangeAttackComponent>();
        attack->Init(game::CharacterType::Hero, record);
        EXPECT_EQ(attack->ProjectileSpeed(), c.Expected);
        EXPECT_EQ(Logs().Count(engine::LogLevel::Error), c.Errors);
    }
}

}  // namespace
