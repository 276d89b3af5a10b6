#include "Source/GameStage/LevelCoins.h"

#include <map>
#include <utility>

#include "Engine/Core/StaticReset.h"
#include "Engine/Routines/RoutineHandle.h"
#include "Source/Core/Singletons/CoroutineHelper.h"
#include "Source/Game/Get.h"
#include "Source/Game/Logic/CurrencySystem.h"

namespace game {

namespace {

struct Coin {
    int32_t Reward = 0;
    engine::RoutineHandle Landing;
};

struct CoinState {
    std::map<uint64_t, Coin> Flying;
    uint64_t NextId = 1;
};

CoinState& State() {
    static CoinState state;
    return state;
}

[[maybe_unused]] const bool Registered = engine::StaticReset::Register("LevelCoins", [] { LevelCoins::Reset(); });

void Credit(int32_t reward) {
    if (auto* currencies = Get::Service<CurrencySystem>()) {
        currencies->ModifyCurrency(CurrencyType::Soft, reward, OperationSourceType::Unknown);
    }
}

void Land(uint64_t id) {
    auto found = State().Flying.find(id);
    if (found == State().Flying.end()) {
        return;
    }
    int32_t reward = found->second.Reward;
    State().Flying.erase(found);
    Credit(reward);
}

}  // namespace

void LevelCoins::Launch(int32_t reward, engine::Vector3 /*from*/, std::optional<engine::Vector3> /*to*/) {
    uint64_t id = State().NextId++;
    Coin& coin = State().Flying[id];
    coin.Reward = reward;
    coin.Landing = CoroutineHelper::After(FlightDelay + FlightDuration, [id] { Land(id); });
}

void LevelCoins::SettleAll() {
    std::map<uint64_t, Coin> flying = std::move(State().Flying);
    State().Flying.clear();
    for (auto& [id, coin] : flying) {
        CoroutineHelper::Stop(coin.Landing);
        Credit(coin.Reward);
    }
}

int32_t LevelCoins::InFlight() {
    return static_cast<int32_t>(State().Flying.size());
}

void LevelCoins::Reset() {
    State().Flying.clear();
    State().NextId = 1;
}

}  // namespace game
