#include "Source/GameStageSystem/GameStageService.h"

#include "Engine/Core/SynchronizationContext.h"
#include "Source/Game/Get.h"

namespace game {

void GameStageService::PreInit(EventVariable<int32_t>& lockCounter) {
    Service::PreInit(lockCounter);
    Get::SetUiContext(engine::SynchronizationContext::Current());
}

}  // namespace game
