/*
 * Keeps one process-wide set of hooks together with the hook names already reported, so that Reset
 * empties both at once. Install replaces the whole set, and Current gives a live reference whose
 * members callers test before use.
 */
#include "Source/GameStage/LevelRoadHooks.h"

#include <set>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"

namespace game {

namespace {

struct HookState {
    LevelRoadHooks Hooks;
    std::set<std::string> Reported;
};

HookState& State() {
    static HookState state;
    return state;
}

[[maybe_unused]] const bool Registered =
    engine::StaticReset::Register("LevelRoadHooks", [] { LevelRoadHooks::Reset(); });

}  // namespace

void LevelRoadHooks::Install(LevelRoadHooks hooks) {
    State().Hooks = std::move(hooks);
}

LevelRoadHooks& LevelRoadHooks::Current() {
    return State().Hooks;
}

void LevelRoadHooks::Reset() {
    State().Hooks = {};
    State().Reported.clear();
}

void LevelRoadHooks::ReportMissing(const char* hook, const char* outcome) {
    if (State().Reported.insert(hook).second) {
        engine::Log::Warning(fmt::format("The level road has no {}; {}", hook, outcome));
    }
}

// The connection is emptied before its end runs, so an end that comes back to the same connection
// finds nothing to call twice.
void Disconnect(HookConnection& connection) {
    HookConnection end = std::move(connection);
    connection = nullptr;
    if (end) {
        end();
    }
}

// The list is taken over first, so an end that changes the caller's list can't disturb this loop.
void DisconnectAll(std::vector<HookConnection>& connections) {
    std::vector<HookConnection> all = std::move(connections);
    connections.clear();
    for (HookConnection& connection : all) {
        Disconnect(connection);
    }
}

}  // namespace game
