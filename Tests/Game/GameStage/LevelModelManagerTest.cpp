// The level snapshot as the preparation writes it: its exact text for a small level, and where each value
// comes from.

#include "Source/GameStage/LevelModelManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "Source/Game/Buildings/Building.h"
#include "Source/Game/Buildings/BuildingCardOrigin.h"
#include "Source/Game/Buildings/BuildingPlacement.h"
#include "Source/Game/View/LevelViewOrigin.h"
#include "Source/Game/ViewVars.h"
#include "Source/Serialization/SaveJson.h"
#include "Source/Storage/LevelModel.h"
#include "Source/Storage/ProgressData.h"
#include "Tests/Support/BuildingWorld.h"

namespace {

using game::BuildingType;
using game::CurrencyType;
using game::ResourceType;

// Level 1 on Level_Basic with its grid, zone and buildings, in its second wave.
class LevelModelManagerTest : public zktest::BuildingWorldTest {
protected:
    // Sets the values that the tests below take for granted: wave 2 and a gate of 100. The origin
    // is what counts as a loaded level; without it SaveCurrentLevel leaves the snapshot alone.
    LevelModelManagerTest() {
        auto origin = std::make_shared<game::LevelViewOrigin>();
        origin->LevelId = 1;
        Level().CurrentLevelOrigin = origin;
        Level().Wave.SetValue(2);
        Level().GateHealth.SetValue(100);
        Level().LevelModelManager = std::make_shared<game::LevelModelManager>();
    }

    static game::ProgressData& Progress() {
        return *game::ServiceLocator::Get<game::ProgressService>()->ProgressData();
    }
    // Saves, then hands out the snapshot held by the progress, not a copy. The dereference relies
    // on a snapshot being there, which holds while a level is loaded and the call comes from the
    // main thread.
    static game::LevelModel& Saved() {
        Level().LevelModelManager->SaveCurrentLevel();
        return *Progress().CurrentLevelModel;
    }

    // Builds a new list and swaps it in whole, so earlier cards are gone. Types may repeat: every
    // pair becomes a card of its own.
    static void GiveCards(std::initializer_list<std::pair<BuildingType, int32_t>> cards) {
        auto list = std::make_shared<game::LevelViewVars::BuildingCardList>();
        for (const auto& [type, count] : cards) {
            auto card = std::make_shared<game::BuildingCardOrigin>(type);
            card->Count.SetValue(count);
            list->push_back(card);
        }
        Level().BuildingCards.SetValue(list);
    }
};

TEST_F(LevelModelManagerTest, ASmallLevelsSnapshotHasItsExactText) {
    // 87.5 lies halfway between 87 and 88 and goes to the even 88, the GateHealth in the text
    // below.
    Level().GateHealth.SetValue(87.5f);
    Zone().SetZoneLevel(2);
    game::Building& well = zktest::PlaceBuilding(BuildingType::Well, 0, 1);
    zktest::PlaceBuilding(BuildingType::Sawmill, 1, 1);
    // Set directly on the model, so no production time has to pass.
    well.Model().Produced = 3;
    GiveCards({{BuildingType::Well, 2}});
    Resources().SetResource(ResourceType::Water, 12);
    Resources().SetResource(ResourceType::Wood, 5);
    Currencies().SetCurrencyUntracked(CurrencyType::Soft, 40);
    Currencies().SetCurrencyUntracked(CurrencyType::Hard, 3);

    // The comparison covers the order of the keys as well as the values, so a new or moved field
    // changes this text. Enums appear in two forms: as a number in BuildingType, where 1 is Well
    // and 2 is Sawmill, and as a name where they are keys, as in "Water":12. The zone's shape is
    // stored row by row, here three rows of two with the last cell uncovered.
    EXPECT_EQ(game::ToSaveText(Saved()),
              R"({"LevelIncremental":1,"Level":1,"Wave":2,"GateHealth":88,"ActivationZoneLevel":2,)"
              R"("ActivationZonePosition":{"x":0,"y":0},"ZoneShape":[[true,true],[true,true],[true,false]],)"
              R"("Heroes":[],)"
              R"("PowerUps":[],"BuildingCards":{"Well":2},"Buildings":[)"
              R"({"BuildingType":1,"Level":1,"Index":{"x":0,"y":1},"Produced":3},)"
              R"({"BuildingType":2,"Level":1,"Index":{"x":1,"y":1},"Produced":0}],)"
              R"("Resources":{"None":0,"Water":12,"Wood":5,"Iron":0},"Currencies":{"Soft":40,"Hard":3}})");
}

struct GateCase {
    float Health;
    int32_t Saved;
};

class GateRoundingTest : public LevelModelManagerTest, public testing::WithParamInterface<GateCase> {};

TEST_P(GateRoundingTest, TheGatesHealthIsRoundedHalfToEven) {
    Level().GateHealth.SetValue(GetParam().Health);
    EXPECT_EQ(Saved().GateHealth, GetParam().Saved);
}

INSTANTIATE_TEST_SUITE_P(Healths, GateRoundingTest,
                         testing::Values(GateCase{12.5f, 12}, GateCase{13.5f, 14}, GateCase{12.4f, 12},
                                         GateCase{12.6f, 13}, GateCase{0.5f, 0}, GateCase{1.5f, 2},
                                         GateCase{-2.5f, -2}, GateCase{3e9f, 2147483647}));

TEST_F(LevelModelManagerTest, WithoutASnapshotTheSaveCreatesOneInTheProgress) {
    ASSERT_EQ(Progress().CurrentLevelModel, nullptr);
    Level().LevelModelManager->SaveCurrentLevel();
    ASSERT_NE(Progress().CurrentLevelModel, nullptr);
    EXPECT_EQ(Progress().CurrentLevelModel->Wave, 2);
    // Both are the same object, so a caller that edits the model edits the progress.
    EXPECT_EQ(Level().LevelModelManager->GetOrCreateModel(), Progress().CurrentLevelModel);
}

TEST_F(LevelModelManagerTest, TwoCardsOfOneTypeGiveOneEntryWithTheLaterCount) {
    // The later Well replaces the 2 with 5; the counts are not added up to 7.
    GiveCards({{BuildingType::Well, 2}, {BuildingType::Sawmill, 1}, {BuildingType::Well, 5}});
    const game::LevelModel& model = Saved();
    ASSERT_EQ(model.BuildingCards.Count(), 2u);
    EXPECT_EQ(model.BuildingCards.At(BuildingType::Well), 5);
    EXPECT_EQ(model.BuildingCards.At(BuildingType::Sawmill), 1);
}

TEST_F(LevelModelManagerTest, ALevelWithoutHeroesOrPowerUpsStoresEmptyArrays) {
    const std::string text = game::ToSaveText(Saved());
    EXPECT_NE(text.find(R"("Heroes":[],"PowerUps":[])"), std::string::npos) << text;
}

TEST_F(LevelModelManagerTest, BothShownCurrenciesAreStoredIn64Bits) {
    Currencies().SetCurrencyUntracked(CurrencyType::Soft, 7);
    Currencies().SetCurrencyUntracked(CurrencyType::Hard, 9);
    // 5,000,000,000 is past the 32-bit maximum of 2,147,483,647. It is put in the view variables
    // alone, so the stored number shows that the snapshot takes its currencies from there.
    game::Get::ViewVars().Currencies.Set(CurrencyType::Soft, 5'000'000'000);
    const game::LevelModel& model = Saved();
    EXPECT_EQ(model.Currencies.At(CurrencyType::Soft), 5'000'000'000);
    EXPECT_EQ(model.Currencies.At(CurrencyType::Hard), 9);
}

TEST_F(LevelModelManagerTest, TheSnapshotIsACopyThatLaterProductionDoesNotChange) {
    game::Building& well = zktest::PlaceBuilding(BuildingType::Well, 0, 1);
    Resources().SetResource(ResourceType::Water, 4);
    // The reference stays on this snapshot, so a building model shared with the level would let
    // the changes below show through.
    const game::LevelModel& model = Saved();
    well.Model().Produced = 6;
    Resources().SetResource(ResourceType::Water, 10);
    ASSERT_EQ(model.Buildings.size(), 1u);
    EXPECT_EQ(model.Buildings[0]->Produced, 0) << "the building's production and the balance stay as saved";
    EXPECT_EQ(model.Resources.At(ResourceType::Water), 4);
}

TEST_F(LevelModelManagerTest, ASaveRefreshesEveryListAndAsksForAQuickWrite) {
    game::Building& well = zktest::PlaceBuilding(BuildingType::Well, 0, 1);
    GiveCards({{BuildingType::Well, 2}});
    EXPECT_EQ(Saved().Buildings.size(), 1u);
    // Destroyed and released, the well is off the level before the second save. An entry kept from
    // the first save would still be counted.
    well.Destroy();
    Buildings().ReleaseDestroyed();
    GiveCards({});
    const game::LevelModel& model = Saved();
    EXPECT_TRUE(model.Buildings.empty());
    EXPECT_EQ(model.BuildingCards.Count(), 0u);
    EXPECT_EQ(game::ServiceLocator::Get<game::ProgressService>()->SecondsToNextSave(), 1);
}

TEST_F(LevelModelManagerTest, WithoutALoadedLevelTheSnapshotStaysAsItWas) {
    Level().LevelModelManager->SaveCurrentLevel();
    // 7 is a marker: a save that went through would put the level's own wave 2 back.
    Progress().CurrentLevelModel->Wave = 7;
    Level().CurrentLevelOrigin = nullptr;
    Level().LevelModelManager->SaveCurrentLevel();
    EXPECT_EQ(Progress().CurrentLevelModel->Wave, 7);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "No level is loaded"));
}

TEST_F(LevelModelManagerTest, ASaveAskedForOnAnotherThreadIsTakenOnTheMainThread) {
    std::thread worker([] { Level().LevelModelManager->SaveCurrentLevel(); });
    // Joining first makes the next check certain: the worker's call has returned and there is
    // still no snapshot. Step then lets the main thread carry out the save.
    worker.join();
    EXPECT_EQ(Progress().CurrentLevelModel, nullptr) << "nothing read off the main thread";
    Step();
    ASSERT_NE(Progress().CurrentLevelModel, nullptr);
    EXPECT_EQ(Progress().CurrentLevelModel->Wave, 2);
}

}  // namespace
