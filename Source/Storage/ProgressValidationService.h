#pragma once

#include <optional>
#include <string>

#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"
#include "Source/Storage/ILastAppVersionSource.h"
#include "Source/Storage/ProgressData.h"

namespace game {

// Checks the loaded progress against earlier application versions before it is announced. No migration is
// needed yet: the record passes unchanged. The previous version comes from the session statistics, found
// in Init as the running service that implements ILastAppVersionSource (the features stand above storage);
// without one, from what the progress service loaded.
class ProgressValidationService : public Service {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{.Priority = 10000};

    void Init() override;
    void ValidateGame(ProgressData& progress);

    // The version that last wrote the record, as loaded; none or empty for a new record.
    std::optional<std::string> PreviousAppVersion() const;

private:
    void Validate_1_4_0(ProgressData& progress);
    void Validate_1_6_0(ProgressData& progress);

    const ILastAppVersionSource* _gameStatisticService = nullptr;
};

}  // namespace game
