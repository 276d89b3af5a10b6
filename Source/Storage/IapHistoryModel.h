#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace game {

// When one bundle expired.
struct IapHistoryModel {
    // Unix seconds.
    int32_t UnixDate = 0;
};

void to_json(nlohmann::ordered_json& j, const IapHistoryModel& value);
void from_json(const nlohmann::ordered_json& j, IapHistoryModel& value);

}  // namespace game
