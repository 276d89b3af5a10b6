/*
 * Sends haptic ticks through one shared manager, made on the first call and reused after that. The
 * manager holds on to the haptics view that was current when it was made. Reset, also registered
 * as a static reset, drops it, so the next call makes a new one with the view current by then.
 */
#include "Source/Utils/Vibration/AndroidManager.h"

#include "Engine/Core/StaticReset.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace game {

ZK_REGISTER_COMPONENT(AndroidManager);

std::unique_ptr<AndroidManager::HapticFeedbackManager> AndroidManager::mHapticFeedbackManager;

namespace {
[[maybe_unused]] const bool Registered =
    engine::StaticReset::Register("AndroidManager", [] { AndroidManager::Reset(); });
}  // namespace

AndroidManager::HapticFeedbackManager::HapticFeedbackManager()
    : HapticFeedbackConstantsKey(engine::HapticFeedbackConstants::ClockTick),
      _playerView(engine::Haptics::Current()) {}

void AndroidManager::HapticFeedbackManager::Execute() {
    _playerView->PerformHapticFeedback(HapticFeedbackConstantsKey,
                                       engine::HapticFeedbackFlags::IgnoreGlobalSetting);
}

void AndroidManager::HapticFeedbackCall() {
    if (!mHapticFeedbackManager) {
        mHapticFeedbackManager = std::make_unique<HapticFeedbackManager>();
    }
    mHapticFeedbackManager->Execute();
}

void AndroidManager::Reset() {
    mHapticFeedbackManager.reset();
}

}  // namespace game
