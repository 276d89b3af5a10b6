#pragma once

#include <filesystem>
#include <string>

#include "Engine/Platform/AnalyticsEvent.h"

namespace engine {

// Keeps the analytics events of the offline SDK in "analytics.jsonl" in the data folder, so that a run can
// be read afterwards: one JSON object per line, {"name": ..., "params": {...}}, appended in the order the
// events came. The file is only ever appended to (owner-only, like every data file). A write that fails is
// logged once and the event dropped; the game goes on. After a write succeeds again, the next failure is
// logged again.
class AnalyticsJournal {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    // The line for one event, without its newline. Text that is not valid UTF-8 is written with U+FFFD in
    // place of the bad bytes.
    static std::string ToJsonLine(const AnalyticsEvent& event);
    static std::filesystem::path Path();

    void Append(const AnalyticsEvent& event);

private:
    // The error of the failure in progress; nothing more is logged until a write succeeds.
    void Fail(const std::string& why);

    bool _failing = false;
};

}  // namespace engine
