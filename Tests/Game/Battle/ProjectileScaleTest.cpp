/*
 * Fires one shot from a shaman at scale 1 and another at scale 2, reading the scale of the
 * projectile and then of its effect from the active pooled views. The attack is driven by hand
 * against a target that stands still and records its hits. The first recorded hit marks the moment
 * when the projectile must be gone and the effect must be out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Source/Game/Battle/RangeAttackComponent.h"
#include "Source/Game/Battle/SimpleProjectile.h"
#include "Source/Game/Levels/SimpleVFX.h"
#include "Tests/Game/Battle/BattleWorld.h"
#include "Tests/Game/Battle/StandingTarget.h"

namespace {

class ProjectileScaleTest : public zktest::BattleWorldTest {
protected:
    void SetUp() override { StartLevel(1000); }

    // The scales of the pooled views of that class out now.
    template <class T>
    static std::vector<float> ScalesOut() {
        // Comparing the whole list checks the number of views as well: {2} means exactly one is
        // out and its x scale is 2.
        std::vector<float> scales;
        for (const auto& [index, view] : game::ViewGenerator::ActiveViews()) {
            if (dynamic_cast<T*>(view.Get())) {
                scales.push_back(view->GetTransform().LocalScale().x);
            }
        }
        return scales;
    }
};

// A shaman's bubble pops in an effect; both are as large as the shaman that shot it.
TEST_F(ProjectileScaleTest, ShotsAndTheirBlastsTakeTheShootersScale) {
    for (const float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        RestartFieldWorld();
        StartLevel(1000);
        game::EnemyCharacter& shaman = Enemy("Shaman", {0, 0, 8}, scale);
        Step();
        shaman.Movement()->Stop();
        zktest::StandingTarget target(shaman.GetView()->GetTransform().Position() + engine::Vector3{2, 0, 0});
        auto* attack = dynamic_cast<game::RangeAttackComponent*>(shaman.GetView()->GetAttackComponent());
        ASSERT_NE(attack, nullptr);
        attack->Attack(&target, 1, 0);
        // Raised by hand after Attack has been given the target, so the shot does not wait for the
        // animation to play.
        attack->RangeAttackAnimationEvent();
        EXPECT_EQ(ScalesOut<game::SimpleProjectile>(), std::vector<float>{scale});
        ASSERT_TRUE(StepUntil([&] { return !target.Hits.empty(); }, 600));
        EXPECT_TRUE(ScalesOut<game::SimpleProjectile>().empty());
        EXPECT_EQ(ScalesOut<game::SimpleVFX>(), std::vector<float>{scale});
    }
}

}  // namespace
