/*
 * Builds the table of services the game runs, one ZK_SERVICE entry for each service class, and
 * hands it out as a shared read-only vector. The table is made on the first call of
 * GameServiceRegistry and later calls return the same one, so an entry is a declaration in the
 * source and nothing is added to the vector at run time. An entry names its class, which is why
 * the header of each listed service is included above. Where an entry stands matters as well as
 * its presence: moving a line can change how two services of equal priority are ranked.
 */
#include "Source/Core/Services/ServiceRegistration.h"

#include "Source/Analytics/AnalyticsService.h"
#include "Source/Audio/AudioService.h"
#include "Source/Game/Ads/AdsService.h"
#include "Source/Game/Ads/CooldownAdService.h"
#include "Source/Game/Battle/CharacterService.h"
#include "Source/Game/DailyReward/DailyRewardsService.h"
#include "Source/Game/Hints/HintClickService.h"
#include "Source/Game/Input/InputService.h"
#include "Source/Game/Levels/DynamicSortingService.h"
#include "Source/Game/Logic/AppRating/AppRatingService.h"
#include "Source/Game/Logic/BadgeNotifications/BadgeNotificationService.h"
#include "Source/Game/Logic/ContentUnlock/ContentUnlockService.h"
#include "Source/Game/Logic/CurrencySystem.h"
#include "Source/Game/Logic/GameStatisticService.h"
#include "Source/Game/Logic/GameTimeService.h"
#include "Source/Game/Logic/OverlayNotifications/CustomOverlayNotificationService.h"
#include "Source/Game/Logic/PowerUps/PowerUpInfoSelectionService.h"
#include "Source/Game/Logic/ResourceSystem.h"
#include "Source/Game/Logic/Rewards/RewardArrayApplierService.h"
#include "Source/Game/Logic/TokenSystem.h"
#include "Source/Game/Tutorial/TutorialSystem.h"
#include "Source/Game/UI/PopupQueueService.h"
#include "Source/GameStageSystem/GameStageService.h"
#include "Source/Shop/BundleViewService.h"
#include "Source/Shop/IapAvailableService.h"
#include "Source/Shop/PaidOfferService.h"
#include "Source/Shop/RewardInfoService.h"
#include "Source/Shop/ShopService.h"
#include "Source/Storage/InstallationDataStorageService.h"
#include "Source/Storage/ProgressService.h"
#include "Source/Storage/ProgressValidationService.h"

namespace game {

// The vector is local to the function, so it is filled when first asked for and does not depend on
// the order in which static objects of different source files are constructed. The language makes
// this first filling happen once, even if two threads arrive together.
const std::vector<ServiceRegistration>& GameServiceRegistry() {
    // The order of declaration decides between services of equal priority.
    static const std::vector<ServiceRegistration> registry{
        ZK_SERVICE(ShopService),
        ZK_SERVICE(InstallationDataStorageService),
        ZK_SERVICE(AdsService),
        ZK_SERVICE(InputService),
        ZK_SERVICE(PopupQueueService),
        ZK_SERVICE(TutorialSystem),
        ZK_SERVICE(GameStageService),
        ZK_SERVICE(BundleViewService),
        ZK_SERVICE(IapAvailableService),
        ZK_SERVICE(PaidOfferService),
        ZK_SERVICE(RewardInfoService),
        ZK_SERVICE(DynamicSortingService),
        ZK_SERVICE(DailyRewardsService),
        ZK_SERVICE(AppRatingService),
        ZK_SERVICE(GameStatisticService),
        ZK_SERVICE(GameTimeService),
        ZK_SERVICE(PowerUpInfoSelectionService),
        ZK_SERVICE(RewardArrayApplierService),
        ZK_SERVICE(CustomOverlayNotificationService),
        ZK_SERVICE(CurrencySystem),
        ZK_SERVICE(ResourceSystem),
        ZK_SERVICE(TokenSystem),
        ZK_SERVICE(ContentUnlockService),
        ZK_SERVICE(CharacterService),
        ZK_SERVICE(BadgeNotificationService),
        ZK_SERVICE(HintClickService),
        ZK_SERVICE(CooldownAdService),
        ZK_SERVICE(ProgressService),
        ZK_SERVICE(ProgressValidationService),
        ZK_SERVICE(AudioService),
        ZK_SERVICE(AnalyticsService),
    };
    // Returned by reference to the static vector: a caller may keep it for the run without
    // copying, and const keeps it from reordering the entries.
    return registry;
}

}  // namespace game
