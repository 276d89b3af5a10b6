/*
 * Holds the vibration setting in memory over the stored preference and checks it before passing a
 * request on to the device. The first check reads the preference, and later ones use the held
 * value until it is set or Reset empties it.
 */
#include "Source/Utils/Vibration/VibrationManager.h"

#include <optional>

#include "Engine/Core/StaticReset.h"
#include "Engine/Platform/Haptics.h"
#include "Engine/Storage/Preferences.h"
#include "Source/Utils/Vibration/AndroidManager.h"

namespace game {

namespace {

// Empty means not read yet, which is different from a held false.
std::optional<bool>& Enabled() {
    static std::optional<bool> enabled;
    return enabled;
}

[[maybe_unused]] const bool Registered =
    engine::StaticReset::Register("VibrationManager", [] { VibrationManager::Reset(); });

}  // namespace

bool VibrationManager::IsVibrationEnable() {
    auto& enabled = Enabled();
    if (!enabled) {
        // Only a stored 1 reads as on; any other number is off.
        enabled = engine::Preferences::GetInt(VibrationKey, 1) == 1;
    }
    return *enabled;
}

void VibrationManager::SetIsVibrationEnable(bool enabled) {
    Enabled() = enabled;
}

void VibrationManager::SetVibrationState(bool state) {
    engine::Preferences::SetInt(VibrationKey, state ? 1 : 0);
    Enabled() = state;
}

void VibrationManager::Vibrate() {
    if (IsVibrationEnable()) {
        engine::Haptics::Current()->Vibrate();
    }
}

void VibrationManager::HapticVibrate() {
    if (IsVibrationEnable()) {
        AndroidManager::HapticFeedbackCall();
    }
}

void VibrationManager::Reset() {
    Enabled().reset();
}

}  // namespace game
