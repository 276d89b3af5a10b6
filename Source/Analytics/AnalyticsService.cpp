/*
 * Init makes the utils first, because the events object is built from them.
 */
#include "Source/Analytics/AnalyticsService.h"

#include "Source/Analytics/AnalyticsUtils.h"

namespace game {

void AnalyticsService::Init() {
    Service::Init();
    _utils = std::make_shared<AnalyticsUtils>();
    Events = std::make_shared<AnalyticsEvents>(_utils);
}

}  // namespace game
