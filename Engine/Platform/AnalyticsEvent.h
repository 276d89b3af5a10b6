#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// One analytics event as the publisher's SDK receives it: a name and its parameters, in the order given.
//
// The names and their parameters:
//   "application_loaded"    {}
//   "rewarded_offer_shown"  {"placement", "extra"}
//   "level_started"         {"tag", "level"}
//   "level_completed"       {"tag", "level", "score"}
//   "level_failed"          {"tag", "level", "score", "reason"}
//   "chunk_started"         {"name", "sequence"}
//   "chunk_completed"       {}
//   "chunk_failed"          {}
//   "tutorial_step"         {"tutorial", "step"}
//   "tutorial_completed"    {"tutorial"}
struct AnalyticsEvent {
    std::string Name;
    // Always a JSON object.
    nlohmann::ordered_json Params = nlohmann::ordered_json::object();

    bool operator==(const AnalyticsEvent& other) const {
        return Name == other.Name && Params == other.Params;
    }
};

}  // namespace engine
