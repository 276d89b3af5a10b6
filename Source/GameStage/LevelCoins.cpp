/*
 * Keeps one shared table of the coins in the air and pays each of them at most once. Launch files
 * a coin under a new id, starts its view's tween and schedules a landing that knows only the id.
 * Whichever comes first, that landing or SettleAll, takes the coin out of the table, releases its
 * view and credits its reward. Reset empties the table without paying.
 */
#include "Source/GameStage/LevelCoins.h"

#include <exception>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Routines/RoutineHandle.h"
#include "Source/Core/Pools/ViewGenerator.h"
#include "Source/Core/Singletons/CoroutineHelper.h"
#include "Source/Game/Get.h"
#include "Source/Game/Levels/DropItem.h"
#include "Source/Game/Logic/CurrencySystem.h"
#include "Source/Game/PrefabPath.h"

namespace game {

namespace {

struct Coin {
    int32_t Reward = 0;
    // Kept so that SettleAll can stop the landing before it pays the coin itself.
    engine::RoutineHandle Landing;
    engine::Ref<DropItem> View;
    engine::Tween Flight;
};

struct CoinState {
    std::map<uint64_t, Coin> Flying;
    uint64_t NextId = 1;
    // Set at the first failure to get a view, so the log gets one line until Reset, not one per
    // coin.
    bool ViewMissingSaid = false;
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

// The coin's view goes back to its pool; its flight stops where it is.
void Release(Coin& coin) {
    coin.Flight.Kill();
    if (DropItem* view = coin.View.Get()) {
        ViewGenerator::ReleaseItemView(view);
    }
    coin.View.Reset();
}

void Land(uint64_t id) {
    // An id that is no longer in the table belongs to a coin already paid, so nothing happens.
    auto found = State().Flying.find(id);
    if (found == State().Flying.end()) {
        return;
    }
    // The entry leaves the table before the credit, so whatever the currency change sets off no
    // longer counts this coin in InFlight.
    Coin coin = std::move(found->second);
    State().Flying.erase(found);
    Release(coin);
    Credit(coin.Reward);
}

// A coin without its view still lands and is credited.
DropItem* TakeView() {
    try {
        return ViewGenerator::GetOrCreateItemView<DropItem>(PrefabPath::Drop_Soft);
    } catch (const std::exception& e) {
        if (!State().ViewMissingSaid) {
            State().ViewMissingSaid = true;
            engine::Log::Error(fmt::format("Coins fly without their view: {}", e.what()));
        }
        return nullptr;
    }
}

}  // namespace

void LevelCoins::Launch(int32_t reward, engine::Vector3 from, std::optional<engine::Vector3> to) {
    uint64_t id = State().NextId++;
    Coin& coin = State().Flying[id];
    coin.Reward = reward;
    if (DropItem* view = TakeView()) {
        coin.View = view;
        view->SetPosition(from);
        if (to) {
            coin.Flight = engine::Tweens::Move(view->GetTransform(), *to, FlightDuration);
            coin.Flight.SetDelay(FlightDelay);
        }
    }
    // The landing has its own timer and does not hang on the tween's end, so a coin without a view
    // or a target is also credited, after 0.5 + 0.75 = 1.25 s.
    coin.Landing = CoroutineHelper::After(FlightDelay + FlightDuration, [id] { Land(id); });
}

void LevelCoins::SettleAll() {
    // The whole table is taken out before the first credit, so the loop walks a map that nothing
    // else can reach or change.
    std::map<uint64_t, Coin> flying = std::move(State().Flying);
    State().Flying.clear();
    for (auto& [id, coin] : flying) {
        CoroutineHelper::Stop(coin.Landing);
        Release(coin);
        Credit(coin.Reward);
    }
}

int32_t LevelCoins::InFlight() {
    return static_cast<int32_t>(State().Flying.size());
}

void LevelCoins::Reset() {
    State() = CoinState{};
}

}  // namespace game
