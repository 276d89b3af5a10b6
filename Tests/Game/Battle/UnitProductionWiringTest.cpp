/*
 * Checks two links between unit buildings and a running level. In one direction a spawn request
 * through the production link must put a hero on the level and raise the count for its type. In
 * the other, constructed and destroyed events must bring the capacity for a type in line with the
 * buildings listed on the level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Economy/GameEconomy.h"
#include "Source/Game/Buildings/BuildingEconomy.h"
#include "Source/Game/Buildings/BuildingKinds.h"
#include "Source/Game/Buildings/EventBuildingConstructed.h"
#include "Source/Game/Buildings/EventBuildingDestroyed.h"
#include "Source/Game/Buildings/UnitProductionLink.h"
#include "Source/Game/Get.h"
#include "Tests/Game/Battle/BattleWorld.h"

namespace {

using game::UnitType;

// Unit buildings and the character service on the shipped level: a building's cycle spawns a real hero, and
// the level's unit capacity follows the unit buildings as they come and go.
class UnitProductionWiringTest : public zktest::BattleWorldTest {
protected:
    // Starting the level comes first because both tests rely on what it sets up: the bound spawn
    // link and the listeners for the building events.
    UnitProductionWiringTest() { StartLevel(); }

    // Takes the first unit building in the game table, so the tests follow the table's numbers.
    // The reference points into that table and is not a copy.
    static const game::BuildingEconomy& ShippedUnitBuilding() {
        const auto& buildings = game::Get::GameEconomy().Buildings;
        auto it = std::find_if(buildings.begin(), buildings.end(), [](const game::BuildingEconomy& b) {
            return b.ProductionType == game::BuildingProductionType::Unit;
        });
        if (it == buildings.end()) {
            throw std::runtime_error("the game table has no unit building");
        }
        return *it;
    }
};

TEST_F(UnitProductionWiringTest, ACycleSpawnsAHeroThroughTheCharacterService) {
    ASSERT_TRUE(game::UnitProductionLink::IsBound());
    ASSERT_TRUE(game::UnitProductionLink::Spawn(UnitType::Swordsman, {-3, 0, 2}));
    ASSERT_EQ(Level().HeroesOnLevel.size(), 1u);
    int32_t count = 0;
    EXPECT_TRUE(Level().UnitsCount.TryGetValue(UnitType::Swordsman, count));
    EXPECT_EQ(count, 1);
}

TEST_F(UnitProductionWiringTest, TheUnitCapacityFollowsTheUnitBuildingsOfTheLevel) {
    game::BuildingModel model;
    model.Level = 1;
    // The test owns the building through this pointer, which outlives both events; the level list
    // and the events only refer to it.
    auto building = std::make_unique<game::UnitBuilding>(ShippedUnitBuilding(), model);
    const UnitType type = building->ProducedUnitType();
    ASSERT_GT(building->MaxCapacity(), 0);
    // The list is changed before the event is published, here and at the removal, so a listener
    // that goes through the list finds the new state.
    Level().BuildingsOnLevel.push_back(game::LogicRef<game::Building>(building.get()));
    game::EventBuildingConstructed constructed;
    constructed.Building = game::LogicRef<game::Building>(building.get());
    game::ViewEventBus::Publish(constructed);
    int32_t capacity = 0;
    EXPECT_TRUE(Level().UnitsCapacity.TryGetValue(type, capacity));
    EXPECT_EQ(capacity, building->MaxCapacity());

    Level().BuildingsOnLevel.clear();
    game::EventBuildingDestroyed destroyed;
    destroyed.Building = game::LogicRef<game::Building>(building.get());
    game::ViewEventBus::Publish(destroyed);
    // The entry for the type stays in the map with 0 and is not removed, so the lookup still
    // succeeds.
    EXPECT_TRUE(Level().UnitsCapacity.TryGetValue(type, capacity));
    EXPECT_EQ(capacity, 0);
}

}  // namespace
