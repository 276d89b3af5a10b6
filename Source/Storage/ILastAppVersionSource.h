#pragma once

#include <optional>
#include <string>

namespace game {

// Knows the application version that last wrote the progress record, as it stood before this run stamped
// its own. The statistics service of the features above implements it; the progress validation finds it
// among the running services, so storage never includes the features.
class ILastAppVersionSource {
public:
    virtual ~ILastAppVersionSource() = default;

    // None when not known.
    virtual std::optional<std::string> LastAppVersion() const = 0;
};

}  // namespace game
