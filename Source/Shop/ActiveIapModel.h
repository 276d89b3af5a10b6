#pragma once
// layer: leaf

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace game {

// The saved state of one offer bundle.
struct ActiveIapModel {
    std::optional<std::string> StoreId;
    // Unix seconds.
    int32_t StartUnixTime = 0;
    bool IsShowed = false;
    bool IsPurchased = false;
    bool IsPresented = false;
    // Unix seconds.
    int32_t LastShowUnixTime = 0;
    int32_t RemindCount = 0;
};

void to_json(nlohmann::ordered_json& j, const ActiveIapModel& value);
void from_json(const nlohmann::ordered_json& j, ActiveIapModel& value);

}  // namespace game
