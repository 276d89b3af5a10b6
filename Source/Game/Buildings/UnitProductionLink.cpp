/*
 * Passes a unit building's spawn request to the one bound function, held in state shared by the
 * whole program, and reports the first request that finds none.
 */
#include "Source/Game/Buildings/UnitProductionLink.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"
#include "Source/Serialization/EnumNames.h"

namespace game {

namespace {

struct LinkState {
    UnitProductionLink::SpawnHero Spawn;
    bool ReportedUnbound = false;
};

LinkState& State() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static LinkState state;
    return state;
}

[[maybe_unused]] const bool Registered =
    engine::StaticReset::Register("UnitProductionLink", [] { UnitProductionLink::Reset(); });

}  // namespace

void UnitProductionLink::Bind(SpawnHero spawn) {
    State().Spawn = std::move(spawn);
}

void UnitProductionLink::Reset() {
    // Drops the binding and also the reported flag, so the next unbound spawn is logged again.
    State() = LinkState{};
}

bool UnitProductionLink::IsBound() {
    return static_cast<bool>(State().Spawn);
}

bool UnitProductionLink::Spawn(UnitType type, engine::Vector3 position) {
    LinkState& state = State();
    if (!state.Spawn) {
        if (!state.ReportedUnbound) {
            state.ReportedUnbound = true;
            engine::Log::Error(fmt::format("No hero spawner is bound; the {} of a unit building is not spawned",
                                           EnumToName(type)));
        }
        return false;
    }
    return state.Spawn(type, position);
}

}  // namespace game
