/*
 * Looks the three services up once, in the constructor; the pointers are not refreshed, so a
 * service missing then stays null here.
 */
#include "Source/Analytics/AnalyticsUtils.h"

#include "Source/Game/Get.h"
#include "Source/Game/Logic/CurrencySystem.h"
#include "Source/Game/Logic/TokenSystem.h"
#include "Source/Storage/ProgressService.h"

namespace game {

AnalyticsUtils::AnalyticsUtils()
    : ProgressService(Get::Service<game::ProgressService>()),
      CurrencySystem(Get::Service<game::CurrencySystem>()),
      TokenSystem(Get::Service<game::TokenSystem>()) {}

}  // namespace game
