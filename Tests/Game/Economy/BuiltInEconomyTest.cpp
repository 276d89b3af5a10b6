// The economy tables that ship in Resources/Economy.
#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Core/Log.h"
#include "Engine/Resources/DataAsset.h"
#include "Engine/Resources/Resources.h"
#include "Source/Economy/GameEconomyFile.h"
#include "Source/Economy/LevelsEconomyFile.h"
#include "Source/Economy/ShopEconomyFile.h"
#include "Tests/Support/EngineTest.h"

namespace {

using engine::LogLevel;

// The fixture points the resource root at the source tree, so the tests read the tables as they
// ship and not copies written by a test.
class BuiltInEconomyTest : public zktest::EngineTest {
protected:
    BuiltInEconomyTest() { engine::Resources::SetRoot(std::filesystem::path(ZK_SOURCE_DIR) / "Resources"); }

    // Hands back the loaded asset even when an expectation here fails, since EXPECT does not stop
    // the test; a caller has to ASSERT the result before it dereferences it.
    template <class File>
    engine::Ref<File> Load() {
        auto file = engine::DataAsset::Load<File>(File::ResourcePath);
        EXPECT_TRUE(file) << File::ResourcePath;
        // Errors and warnings are added up, so a table that loads but logs a complaint fails as
        // well.
        EXPECT_EQ(Logs().Count(LogLevel::Error) + Logs().Count(LogLevel::Warning), 0u) << File::ResourcePath;
        return file;
    }
};

TEST_F(BuiltInEconomyTest, TheGameTableHoldsEveryConstantTheGameReads) {
    auto file = Load<game::GameEconomyFile>();
    ASSERT_TRUE(file);
    const auto& economy = file->GameEconomy;
    EXPECT_GT(economy.GetConstantIntValue("TutorialFirstWaveTimer"), 0);
    EXPECT_GE(economy.GetConstantIntList("RateUsLevelWave").size(), 2u);
    EXPECT_GT(economy.GetConstantFloatValue("PowerUpCostLowBound"), 0.0f);
    for (const char* id : {"PowerUpSkipSCCompensation", "PowerUpRerollSCPrice", "PowerUpRerollSCLimit"}) {
        EXPECT_GT(economy.GetConstantIntValue(id), 0) << id;
    }
    EXPECT_FALSE(economy.Buildings.empty());
    EXPECT_FALSE(economy.PlayerUnits.empty());
    EXPECT_FALSE(economy.PowerUps.empty());
    ASSERT_FALSE(economy.ActivationZones.empty());
    EXPECT_LE(economy.ActivationZones.front().LevelNumber, 1) << "the first level needs zone tiers";
    EXPECT_FALSE(economy.ActivationZones.front().TierEconomies.empty());
    for (const auto& building : economy.Buildings) {
        EXPECT_FALSE(building.Levels.empty()) << building.Name;
    }
    // Compares addresses: the accessor has to give out the file's own member, not a copy with
    // equal values.
    EXPECT_EQ(&file->GetConfigForJson(), &file->GameEconomy);
}

TEST_F(BuiltInEconomyTest, TheLevelsTableNamesOnlyKnownEnemies) {
    auto file = Load<game::LevelsEconomyFile>();
    ASSERT_TRUE(file);
    const auto& economy = file->LevelsEconomy;
    ASSERT_FALSE(economy.Levels.empty());
    EXPECT_EQ(economy.Levels.front().LevelId, 1);
    for (const auto& level : economy.Levels) {
        EXPECT_GT(level.BaseHp, 0);
        EXPECT_FALSE(level.Waves.empty()) << level.LevelId;
    }
    // SanityCheck reports through the log and not through a result. Load has already expected an
    // empty log, so an error counted here comes from this check.
    file->SanityCheck();
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0u);
}

TEST_F(BuiltInEconomyTest, TheShopTableHoldsTheNoAdsOffer) {
    auto file = Load<game::ShopEconomyFile>();
    ASSERT_TRUE(file);
    const auto& economy = file->ShopEconomy;
    ASSERT_FALSE(economy.IapsEconomy.empty());
    const auto& offer = economy.IapsEconomy.front();
    EXPECT_EQ(offer.StoreId, "kq_no_ads");
    // A key spelled with another letter would leave the list empty without an error, so entries
    // here show that the spellings in the file and the record agree.
    EXPECT_FALSE(offer.OpenСonditions.empty()) << "the Cyrillic names were read";
    EXPECT_FALSE(offer.CloseСonditions.empty());
    ASSERT_EQ(offer.Reward.ManagerRewards.size(), 1u);
    EXPECT_EQ(offer.Reward.ManagerRewards[0]->Type, game::ManagerOfferType::AdsOff);
    EXPECT_FALSE(economy.ShopCurrencyEconomy.empty());
}

TEST(LevelsEconomyFileTest, SanityCheckNamesEveryGroupWithoutAnEnemy) {
    // There is no fixture here, so the test resets the statics itself, before and after.
    zktest::ResetAllStatics();
    engine::LogCapture logs;
    game::LevelsEconomyFile file;
    // The text is read straight into the inner table, so it has no outer LevelsEconomy key. Orc is
    // listed under Enemies and Troll is not, so two groups give one error.
    game::ReadEconomyText(R"({"Levels": [{"LevelId": 4, "Waves": [{"WaveId": 2, "EnemySetup": [
        {"EnemyId": "Orc"}, {"EnemyId": "Troll"}]}]}], "Enemies": [{"UnitId": "Orc"}]})",
                          file.LevelsEconomy);
    file.SanityCheck();
    ASSERT_EQ(logs.Count(LogLevel::Error), 1u);
    EXPECT_EQ(logs.Entries(LogLevel::Error)[0].Message,
              "Cannot find enemy economy for enemy ID: Troll in level 4, wave 2");
    zktest::ResetAllStatics();
}

}  // namespace
