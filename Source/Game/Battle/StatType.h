#pragma once
// layer: leaf

#include <array>
#include <string_view>
#include <utility>

#include "Source/Serialization/EnumNames.h"

#include <cstdint>

namespace game {

// The stats of units. Stored as integers; there is no value 0.
enum class StatType : int32_t {
    Health = 1,
    Attack = 2,
    MoveSpeed = 3,
    AttackSpeed = 4,
    ProjectileSpeed = 5,
    FireRange = 6,
};

template <>
struct EnumNames<StatType> {
    static constexpr std::array<std::pair<StatType, std::string_view>, 6> Entries{{
        {StatType::Health, "Health"},
        {StatType::Attack, "Attack"},
        {StatType::MoveSpeed, "MoveSpeed"},
        {StatType::AttackSpeed, "AttackSpeed"},
        {StatType::ProjectileSpeed, "ProjectileSpeed"},
        {StatType::FireRange, "FireRange"},
    }};
};

}  // namespace game
