#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Game/Levels/LevelView.h"
#include "Source/Game/Levels/SpawnBounds.h"
#include "Tests/Game/Battle/BattleWorld.h"

namespace {

class HeroStrollTest : public zktest::BattleWorldTest {};

// Outside battle an idle hero strolls to walkable points near the gate; where none can be found it stays
// where it stands instead of setting off for the world's origin. The hero starts well away from the gate, so
// that its first stroll is a walk.
TEST_F(HeroStrollTest, AnIdleHeroStrollsNearTheGateOrStaysWhereNoWalkablePointIsFound) {
    struct Case {
        const char* Name;
        bool BoundsOffTheSurface;
    };
    for (const Case c : {Case{"bounds on the surface", false}, Case{"bounds off the surface", true}}) {
        SCOPED_TRACE(c.Name);
        RestartFieldWorld();
        StartLevel(1000);
        if (c.BoundsOffTheSurface) {
            game::SpawnBounds& bounds = *Level().LevelView->GateWanderBounds;
            bounds.BottomLeft->GetTransform().SetPosition({100, 0, 100});
            bounds.TopRight->GetTransform().SetPosition({101, 0, 101});
        }
        game::HeroCharacter& hero = Hero(game::UnitType::Swordsman, {2, 0, 7});
        Step();
        const engine::Vector3 start = At(hero);
        float farthest = 0;
        for (int frame = 0; frame < 180; ++frame) {
            Step();
            farthest = std::max(farthest, engine::Vector3::Distance(At(hero), start));
        }
        if (c.BoundsOffTheSurface) {
            EXPECT_LT(farthest, 0.01f);
            EXPECT_GT(engine::Vector3::Distance(hero.GetView()->NavMeshAgent()->Destination(),
                                                engine::Vector3::Zero()),
                      1.0f)
                << "never sent to the origin";
        } else {
            EXPECT_GT(farthest, 0.3f);
        }
    }
}

}  // namespace
