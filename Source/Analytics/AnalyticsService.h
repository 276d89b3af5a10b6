#pragma once

#include <memory>

#include "Source/Analytics/AnalyticsEvents.h"
#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"

namespace game {

class AnalyticsUtils;

// Owns the one AnalyticsEvents through which the game reports to the publisher's SDK. Starts early, so the
// wallets find it when they start.
class AnalyticsService : public Service {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{.Priority = 2000};

    void Init() override;

    // None before Init.
    std::shared_ptr<AnalyticsEvents> Events;

private:
    std::shared_ptr<AnalyticsUtils> _utils;
};

}  // namespace game
