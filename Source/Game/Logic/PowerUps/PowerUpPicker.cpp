/*
 * Turns the power-up table into shop offers in two steps. BuildPool reduces every entry to at most
 * one row, the one at the level the player may get next, and Pick draws rows from that pool by
 * comparing their cost with the balance, then lets a wave's preset replace what was drawn. Rows
 * travel as table positions, so the table must keep its order for as long as an id is in use. The
 * picker changes nothing: table, active list and level are only read.
 */
#include "Source/Game/Logic/PowerUps/PowerUpPicker.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Source/Core/Extensions/CollectionExtensions.h"
#include "Source/Game/Logic/PowerUps/IPowerUpLevel.h"
#include "Source/Game/Logic/PowerUps/PowerUp.h"
#include "Source/Serialization/EnumNames.h"

namespace game {

std::optional<int32_t> PowerUpPicker::AllowedLevel(const PowerUpEconomy& entry) const {
    if (entry.IsRepeated) {
        return 1;
    }
    // Type and P1 together identify a bought entry. One active at level 2, and not at its maximum,
    // allows level 3.
    for (const auto& active : _active) {
        if (active->PowerUpType() == entry.PowerUpType && active->Economy().P1 == entry.P1) {
            if (active->IsMaxLevel()) {
                return std::nullopt;
            }
            return active->Level() + 1;
        }
    }
    return 1;
}

bool PowerUpPicker::IsBuildingPresent(const PowerUpEconomy& entry) const {
    if (entry.PowerUpType != PowerUpType::BuildingUpgrade) {
        return true;
    }
    if (entry.Levels.empty() || !_level) {
        return false;
    }
    // The building's name is taken from the first row. A name that gives no building type keeps
    // the entry out of the offers.
    std::optional<BuildingType> type = EnumFromName<BuildingType>(entry.Levels.front().P1);
    return type && _level->IsBuildingPresent(*type);
}

std::optional<PowerUpRowId> PowerUpPicker::RowAtLevel(size_t entry, int32_t level) const {
    const auto& rows = _table[entry].Levels;
    // Matches the level's value, not the row's position, so rows may have gaps or stand in any
    // order; of two rows with one level the first wins.
    for (size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].Level == level) {
            return PowerUpRowId{entry, row};
        }
    }
    return std::nullopt;
}

std::vector<PowerUpRowId> PowerUpPicker::BuildPool(const std::vector<PowerUpRowId>& exclude) const {
    std::vector<PowerUpRowId> pool;
    for (size_t entry = 0; entry < _table.size(); ++entry) {
        std::optional<int32_t> level = AllowedLevel(_table[entry]);
        if (!level || !IsBuildingPresent(_table[entry])) {
            continue;
        }
        std::optional<PowerUpRowId> row = RowAtLevel(entry, *level);
        // An entry whose row is excluded drops out altogether; it is not offered at another level
        // instead.
        if (!row || std::find(exclude.begin(), exclude.end(), *row) != exclude.end()) {
            continue;
        }
        pool.push_back(*row);
    }
    return pool;
}

std::optional<PowerUpRowId> PowerUpPicker::PresetRow(const WavePowerUpPreSetup& preset) const {
    for (size_t entry = 0; entry < _table.size(); ++entry) {
        const PowerUpEconomy& economy = _table[entry];
        if (economy.PowerUpType != preset.PowerUpType || economy.P1 != preset.Param) {
            continue;
        }
        std::optional<int32_t> level = AllowedLevel(economy);
        if (!level || !IsBuildingPresent(economy)) {
            // The first matching entry decides. Without a row here, the slot keeps the one drawn
            // for it.
            return std::nullopt;
        }
        return RowAtLevel(entry, *level);
    }
    engine::Log::Warning("The wave's power-up preset names no power-up: " + EnumToName(preset.PowerUpType) +
                         " \"" + preset.Param + "\"");
    return std::nullopt;
}

std::vector<PowerUpRowId> PowerUpPicker::Pick(std::vector<PowerUpRowId> pool, int64_t balance, float lowBound,
                                              const std::vector<WavePowerUpPreSetup>* preset,
                                              size_t slots) const {
    const float b = static_cast<float>(balance);
    const float low = lowBound * b;
    // With a balance of 1000 and a low bound of 0.5, a cost of 500 fits both the first and second
    // band, 1000 the second, and 1001 only the third.
    const std::vector<std::function<bool(float)>> bands = {
        [low](float cost) { return cost <= low; },
        [low, b](float cost) { return low <= cost && cost <= b; },
        [b](float cost) { return cost > b; },
    };
    std::vector<PowerUpRowId> picked;
    for (size_t slot = 0; slot < slots && !pool.empty(); ++slot) {
        // Positions are drawn instead of rows so that the chosen one can be erased; they are
        // rebuilt for each slot because erasing shifts the rest.
        std::vector<size_t> positions(pool.size());
        for (size_t i = 0; i < positions.size(); ++i) {
            positions[i] = i;
        }
        // Slots after the third reuse the last band.
        const auto& band = bands[std::min(slot, bands.size() - 1)];
        auto inBand = [&](const size_t& at) { return band(static_cast<float>(RowOf(pool[at]).ScCostAmount)); };
        const bool anyInBand = std::any_of(positions.begin(), positions.end(), inBand);
        const size_t at = anyInBand ? CollectionExtensions::GetRandom<size_t>(positions, inBand)
                                    : CollectionExtensions::GetRandom<size_t>(positions);
        picked.push_back(pool[at]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    if (preset && !preset->empty()) {
        // Only slots already drawn can be replaced: with two rows picked, a third preset is
        // ignored. Preset rows bypass the pool, its exclusions and the cost bands.
        for (size_t slot = 0; slot < picked.size() && slot < preset->size(); ++slot) {
            if (std::optional<PowerUpRowId> row = PresetRow((*preset)[slot])) {
                picked[slot] = *row;
            }
        }
    }
    return picked;
}

}  // namespace game
