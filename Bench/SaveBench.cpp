// Saving and loading the progress record: our writer against the JSON library's dump of the same document,
// the scramble on top, what a save costs the main thread against the whole save, and loading a record whose
// dictionary grows (the cost per entry must not grow with it).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Preferences.h"
#include "Source/Serialization/Encryptor.h"
#include "Source/Serialization/SerializationFactory.h"
#include "Source/Serialization/StorageUtils.h"
#include "Source/Storage/ProgressData.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* Key = "5f2c8e1a-9b3d-4c7e-8f10-2a6b4d9e0c31";

// A player some way in: 100 levels won, a level in progress, a few offers and counters.
game::ProgressData PlayedProgress() {
    game::ProgressData p;
    p.UserID = "2b1f0c7e-0000-4000-8000-000000000001";
    p.LevelIdIncremental = 101;
    for (int i = 1; i <= 100; ++i) {
        p.CompletedLevels.push_back(i);
    }
    p.Currencies.Set(game::CurrencyType::Hard, 250);
    p.Currencies.Set(game::CurrencyType::Soft, 48'000);
    p.CompletedTutorModules = {"Intro", "Build", "Zone", "Battle", "PowerUps"};
    p.LastAppVersion = "1.0.0";
    p.UserTotalPlayTime = 36'000;
    for (int i = 0; i < 5; ++i) {
        auto iap = std::make_shared<game::ActiveIapModel>();
        iap->StoreId = "bundle_" + std::to_string(i);
        iap->StartUnixTime = 1'700'000'000 + i;
        p.ActiveIapsModel.push_back(iap);
    }
    p.ActionEventUnixTime.Set("RegistrationDay", 1'700'000'000);
    p.AdsWatchedData.Set(game::CooldownAdsOfferType::SoftCurrency, std::make_shared<game::AdsWatchModel>());
    for (int day = 1; day <= 7; ++day) {
        p.DailyReward->MainStates.Set(day, game::RewardItemState::IsClaimed);
    }
    auto level = std::make_shared<game::LevelModel>();
    level->ActivationZoneShape.assign(4, std::vector<bool>(4, true));
    for (int i = 0; i < 12; ++i) {
        auto building = std::make_shared<game::BuildingModel>();
        building->Type = game::BuildingType::Well;
        building->Index = {i % 6, i / 6};
        level->Buildings.push_back(building);
    }
    p.CurrentLevelModel = level;
    return p;
}

void BM_SaveSerialize_Ours(benchmark::State& state) {
    const game::ProgressData progress = PlayedProgress();
    for (auto _ : state) {
        std::string text = game::SerializationFactory::SerializeWithSettings(progress);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_SaveSerialize_Ours);

// The floor: the library dumping the finished document of the same JSON, with no record to walk.
void BM_SaveSerialize_Baseline(benchmark::State& state) {
    const nlohmann::ordered_json document =
        nlohmann::ordered_json::parse(game::SerializationFactory::SerializeWithSettings(PlayedProgress()));
    for (auto _ : state) {
        std::string text = document.dump();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_SaveSerialize_Baseline);

// The scramble alone: decode, XOR, encode and Base64 in one pass over the record's text.
void BM_SaveScramble(benchmark::State& state) {
    const std::string text = game::SerializationFactory::SerializeWithSettings(PlayedProgress());
    const game::Encryptor encryptor(Key);
    for (auto _ : state) {
        std::string scrambled = encryptor.Encrypt(text);
        benchmark::DoNotOptimize(scrambled);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SaveScramble);

void BM_SaveSerializeAndScramble(benchmark::State& state) {
    const game::ProgressData progress = PlayedProgress();
    const game::Encryptor encryptor(Key);
    for (auto _ : state) {
        std::string text = encryptor.Encrypt(game::SerializationFactory::SerializeWithSettings(progress));
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_SaveSerializeAndScramble);

// Unscrambling, parsing and filling a record whose "KeyValueData" holds range(0) entries.
void BM_LoadProgressKeyValues(benchmark::State& state) {
    game::ProgressData progress = PlayedProgress();
    for (int64_t i = 0; i < state.range(0); ++i) {
        progress.KeyValueData.Set("feature_" + std::to_string(i), "1");
    }
    const game::Encryptor encryptor(Key);
    const std::string file = encryptor.Encrypt(game::SerializationFactory::SerializeWithSettings(progress));
    for (auto _ : state) {
        auto loaded =
            game::SerializationFactory::DeserializeWithSettings<game::ProgressData>(encryptor.Decrypt(file));
        benchmark::DoNotOptimize(loaded);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadProgressKeyValues)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

class TempDataFolder {
public:
    TempDataFolder() : _path(fs::temp_directory_path() / "zk-save-bench") {
        fs::create_directories(_path);
        engine::DataFolder::SetPath(_path);
    }
    ~TempDataFolder() {
        game::StorageUtils::WaitForPendingSaves();
        engine::Preferences::Reset();
        engine::DataFolder::Reset();
        std::error_code error;
        fs::remove_all(_path, error);
    }
    std::string Base() const { return (_path / "progress").string(); }

private:
    fs::path _path;
};

// What the main thread pays for a save: serialising and queueing. The write happens on a worker, outside
// the timing.
void BM_SaveMainThreadShare(benchmark::State& state) {
    TempDataFolder folder;
    const game::ProgressData progress = PlayedProgress();
    game::SerializationFactory::Encoder();
    for (auto _ : state) {
        game::StorageUtils::Save(folder.Base(), &progress, ".bin", true);
        state.PauseTiming();
        game::StorageUtils::WaitForPendingSaves();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveMainThreadShare);

// The whole save, up to the file being on disk (synced).
void BM_SaveToDisk(benchmark::State& state) {
    TempDataFolder folder;
    const game::ProgressData progress = PlayedProgress();
    game::SerializationFactory::Encoder();
    for (auto _ : state) {
        game::StorageUtils::Save(folder.Base(), &progress, ".bin", true);
        game::StorageUtils::WaitForPendingSaves();
    }
}
BENCHMARK(BM_SaveToDisk);

}  // namespace
