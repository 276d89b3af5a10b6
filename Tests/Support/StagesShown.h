#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Log.h"

namespace zktest {

// The stages and sub-stages shown so far, in order, as the stage controllers logged them ("Showing stage X").
inline std::vector<std::string> StagesShown(const engine::LogCapture& logs) {
    constexpr std::string_view prefix = "Showing stage ";
    std::vector<std::string> stages;
    for (const engine::LogEntry& entry : logs.Entries(engine::LogLevel::Info)) {
        if (entry.Message.starts_with(prefix)) {
            stages.push_back(entry.Message.substr(prefix.size()));
        }
    }
    return stages;
}

}  // namespace zktest
