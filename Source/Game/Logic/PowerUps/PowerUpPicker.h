#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Source/Economy/WavePowerUpPreSetup.h"
#include "Source/Game/Logic/PowerUps/PowerUpEconomy.h"

namespace game {

class PowerUp;
class IPowerUpLevel;

// A level row of the power-up table by position: entry index and row index. Offers are told apart by
// this, never by their values, so two equal rows of different entries stay two rows.
struct PowerUpRowId {
    size_t Entry = 0;
    size_t Row = 0;
    bool operator==(const PowerUpRowId&) const = default;
};

// The rules that choose the shop's offers: which rows may be offered (the pool) and which three are
// offered (by cost band, or as the wave's preset says). All chance comes from engine::Random.
class PowerUpPicker {
public:
    using ActiveList = std::vector<std::unique_ptr<PowerUp>>;

    PowerUpPicker(const std::vector<PowerUpEconomy>& table, const ActiveList& active, const IPowerUpLevel* level)
        : _table(table), _active(active), _level(level) {}

    // The level the entry may be offered at: 1 for a repeated entry or one not bought; the bought level + 1
    // otherwise; none once the bought one is at its maximum.
    std::optional<int32_t> AllowedLevel(const PowerUpEconomy& entry) const;
    // A building-upgrade entry needs its building on the level or on a card; other kinds always pass.
    bool IsBuildingPresent(const PowerUpEconomy& entry) const;
    // The rows that may be offered, in table order; rows in exclude are left out.
    std::vector<PowerUpRowId> BuildPool(const std::vector<PowerUpRowId>& exclude = {}) const;
    // Up to slots rows drawn from the pool: the cheap band (cost <= lowBound * balance), the middle band
    // (between it and the balance) and the dear band (above the balance); a band without a row takes any
    // row left. A non-empty preset then overrides the slots it can (its rows may repeat a drawn one).
    std::vector<PowerUpRowId> Pick(std::vector<PowerUpRowId> pool, int64_t balance, float lowBound,
                                   const std::vector<WavePowerUpPreSetup>* preset, size_t slots) const;

    const PowerUpLevelEconomy& RowOf(const PowerUpRowId& id) const { return _table[id.Entry].Levels[id.Row]; }

private:
    std::optional<PowerUpRowId> RowAtLevel(size_t entry, int32_t level) const;
    std::optional<PowerUpRowId> PresetRow(const WavePowerUpPreSetup& preset) const;

    const std::vector<PowerUpEconomy>& _table;
    const ActiveList& _active;
    const IPowerUpLevel* _level;
};

}  // namespace game
