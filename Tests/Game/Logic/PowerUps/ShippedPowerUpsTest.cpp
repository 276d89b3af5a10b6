// The power-up table that ships in Resources/Economy, played against the levels that ship with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Resources/DataAsset.h"
#include "Engine/Resources/Resources.h"
#include "Source/Economy/GameEconomyFile.h"
#include "Source/Economy/LevelsEconomyFile.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Logic/PowerUps/PowerUpManager.h"
#include "Source/Game/ViewVars.h"
#include "Tests/Game/Logic/PowerUps/PowerUpFixture.h"
#include "Tests/Support/EngineTest.h"

namespace {

class ShippedPowerUpsTest : public zktest::EngineTest {
protected:
    ShippedPowerUpsTest() {
        // The root has to be set before the loads below, which take paths relative to the
        // resources.
        engine::Resources::SetRoot(std::filesystem::path(ZK_SOURCE_DIR) / "Resources");
        // An ASSERT cannot be used in a constructor, so each test checks the loaded references
        // before it uses them.
        Game = engine::DataAsset::Load<game::GameEconomyFile>(game::GameEconomyFile::ResourcePath);
        Levels = engine::DataAsset::Load<game::LevelsEconomyFile>(game::LevelsEconomyFile::ResourcePath);
    }

    engine::Ref<game::GameEconomyFile> Game;
    engine::Ref<game::LevelsEconomyFile> Levels;
};

TEST_F(ShippedPowerUpsTest, EveryWaveOfEveryLevelOffersThreeAtAnyBalanceWithoutABuildingOnTheLevel) {
    ASSERT_TRUE(Game);
    ASSERT_TRUE(Levels);
    // Has no buildings present, which keeps building upgrades out of the pool; the other entries
    // alone must fill the three slots.
    auto level = std::make_shared<zktest::FakePowerUpLevel>();
    for (const auto& levelRow : Levels->LevelsEconomy.Levels) {
        for (const auto& wave : levelRow.Waves) {
            for (int64_t balance : {0, 50, 100000}) {
                // Packs both ids into one number: level 3, wave 7 is traced as 307.
                SCOPED_TRACE(levelRow.LevelId * 100 + wave.WaveId);
                // A new manager for each balance, so nothing active or offered in an earlier pass
                // narrows the pool.
                game::PowerUpManager manager;
                manager.SetEconomy(&Game->GameEconomy);
                manager.SetLevelState(level);
                manager.Init();
                // Set before GetPowerUps, so the offer is made with this wave's own preset in
                // force.
                game::Get::LevelViewVars().WaveEconomy = &wave;
                game::Get::ViewVars().Currencies.Set(game::CurrencyType::Soft, balance);
                auto offer = manager.GetPowerUps(false);
                EXPECT_EQ(offer.PowerUps.size(), 3u) << "balance " << balance;
                manager.Deinit();
            }
        }
    }
    // Clears the address of the last wave, which belongs to the loaded table and must not be left
    // in the global variables after the test.
    game::Get::LevelViewVars().WaveEconomy = nullptr;
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning) + Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(ShippedPowerUpsTest, EveryEntryHasARowForEachLevelItCanReachAndAKnownParameter) {
    ASSERT_TRUE(Game);
    for (const auto& entry : Game->GameEconomy.PowerUps) {
        SCOPED_TRACE(game::EnumToName(entry.PowerUpType) + " " + entry.P1);
        // Stops the test here, because creating a power-up at level 1 below needs a first row.
        ASSERT_FALSE(entry.Levels.empty());
        for (size_t i = 0; i < entry.Levels.size(); ++i) {
            // The row at index i must describe level i + 1, since the picker's row ids count from
            // 0 and levels from 1. A gap or a swapped pair would offer the wrong level.
            EXPECT_EQ(entry.Levels[i].Level, static_cast<int32_t>(i + 1));
            EXPECT_EQ(entry.Levels[i].PowerUpType, entry.PowerUpType);
            EXPECT_EQ(entry.Levels[i].P1, entry.P1);
            EXPECT_FALSE(entry.Levels[i].Description.empty());
        }
        // Created without a level, so Init has to find the icon from the table entry alone.
        auto powerUp = game::PowerUpFactory::CreatePowerUp(entry, 1, nullptr);
        ASSERT_NE(powerUp, nullptr);
        powerUp->Init();
        EXPECT_FALSE(powerUp->Icon.empty());
    }
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
