#pragma once

#include <optional>
#include <string>

#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"
#include "Source/Storage/ProgressData.h"

namespace game {

// Checks the loaded progress against earlier application versions before it is announced. No migration is
// needed yet: the record passes unchanged. The previous version is the one the loaded progress held; the
// statistics record, once it exists, can hand it over through a small interface of this folder, since the
// features stand above storage.
class ProgressValidationService : public Service {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{.Priority = 10000};

    void ValidateGame(ProgressData& progress);

private:
    void Validate_1_4_0(ProgressData& progress);
    void Validate_1_6_0(ProgressData& progress);
    // The version that last wrote the record, as loaded; none or empty for a new record.
    std::optional<std::string> PreviousAppVersion() const;
};

}  // namespace game
