#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Source/Game/Buildings/BuildingResourceData.h"
#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/Logic/OperationSourceType.h"
#include "Source/Game/Logic/ResourceType.h"

namespace game {

class LevelEconomy;
class LevelWaveEconomy;
class LevelView;
class AnalyticsEvents;

// What the level's sub-stages read of the levels table and the level templates, with the content errors said
// in the log instead of read through a null.
namespace levelroad {

// The levels table, or nullptr (logged) while it can't be read.
const std::vector<LevelEconomy>* Levels();
// The first level with that id, or nullptr.
const LevelEconomy* FindLevel(int32_t levelId);
// The first wave of the level with that id; nullptr when there is none, which is a content error said once
// per level and wave.
const LevelWaveEconomy* FindWave(const LevelEconomy* level, int32_t waveId);

// The member that P1 names exactly; numbers and unknown names give nothing.
std::optional<ResourceType> ResourceNamed(const std::string& name);
std::optional<CurrencyType> CurrencyNamed(const std::string& name);

// Start resources are set (the last of a type wins), ad-bonus resources added (currency with source AdBonus).
// Unit entries and entries whose P1 names no resource or currency are skipped with an error line; the others
// still apply.
enum class ApplyMode { Set, Add };
void ApplyResources(const std::vector<BuildingResourceData>& entries, ApplyMode mode);

// Instantiates "Prefabs/Levels/Level_{background}" in the active scene and returns its level view; a missing
// template falls back to the basic background's, logged. nullptr (logged) when none gives a level view.
LevelView* CreateLevelView(const LevelEconomy& level);

// LevelViewVars.Wave = wave, its listeners told once even when it held that number already.
void SetWaveNotified(int32_t wave);

// Whether any handle of the list still reads as alive.
template <class List>
bool AnyAlive(const List& items) {
    for (const auto& item : items) {
        if (item) {
            return true;
        }
    }
    return false;
}

// The analytics events, or nullptr before the analytics service runs.
AnalyticsEvents* Analytics();

}  // namespace levelroad
}  // namespace game
