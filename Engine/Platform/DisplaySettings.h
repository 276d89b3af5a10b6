#pragma once

namespace engine {

// What the game asks of the device's display: the frame rate, vertical sync and whether the screen may dim
// and sleep. A backend honours them; headless they are only kept, so that tests can read them.
class DisplaySettings {
public:
    // The device's own frame rate.
    static constexpr int PlatformFrameRate = -1;
    // Sleep timeouts: never dim, or follow the device's setting.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSleepSetting = -2;

    // Frames per second; PlatformFrameRate (or anything below 1) leaves it to the device.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Vertical blanks to wait per frame: 0 is off. Counts outside 0..4 are clamped.
    static int VSyncCount();
    static void SetVSyncCount(int count);

    // Seconds without input before the screen dims, or NeverSleep or SystemSleepSetting (also for anything
    // below it).
    static int SleepTimeout();
    static void SetSleepTimeout(int seconds);

    static void Reset();
};

}  // namespace engine
