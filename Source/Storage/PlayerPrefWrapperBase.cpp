/*
 * Picks the write context anew on each call, so the choice can change once Get::UiContext returns
 * one.
 */
#include "Source/Storage/PlayerPrefWrapperBase.h"

#include "Source/Game/Get.h"

namespace game {

engine::SynchronizationContext& PreferencesWriteContext() {
    engine::SynchronizationContext* captured = Get::UiContext();
    return captured ? *captured : engine::SynchronizationContext::MainThreadContext();
}

}  // namespace game
