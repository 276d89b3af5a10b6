#pragma once

namespace game {

// Base of the three economy tables, so that one cache holds them all.
class EconomyConfig {
public:
    EconomyConfig() = default;
    EconomyConfig(const EconomyConfig&) = default;
    EconomyConfig(EconomyConfig&&) = default;
    EconomyConfig& operator=(const EconomyConfig&) = default;
    EconomyConfig& operator=(EconomyConfig&&) = default;
    virtual ~EconomyConfig() = default;
};

}  // namespace game
