#pragma once

namespace game {

// The player's vibration setting, kept in the stored preferences, and the gate in front of the device's
// vibration and haptic tick.
class VibrationManager {
public:
    VibrationManager() = delete;

    // Stored preference: 1 on, 0 off; absent reads as on.
    static constexpr const char* VibrationKey = "Vibration";

    // Read from the preferences on first use; setting it does not store it.
    static bool IsVibrationEnable();
    static void SetIsVibrationEnable(bool enabled);

    // Stores the setting and applies it.
    static void SetVibrationState(bool state);

    // Each does nothing while vibration is off.
    static void Vibrate();
    static void HapticVibrate();

    // Forgets the setting read; the next use reads the preferences again.
    static void Reset();
};

}  // namespace game
