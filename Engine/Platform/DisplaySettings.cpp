/*
 * Keeps the display requests in one struct shared by the static methods. The setters bring values
 * into range before storing, so the getters return them unchecked.
 */
#include "Engine/Platform/DisplaySettings.h"

#include <algorithm>

#include "Engine/Core/StaticReset.h"

namespace engine {

namespace {

struct DisplayState {
    int TargetFrameRate = DisplaySettings::PlatformFrameRate;
    int VSyncCount = 1;
    int SleepTimeout = DisplaySettings::SystemSleepSetting;
};

DisplayState g_display;

[[maybe_unused]] const bool Registered =
    StaticReset::Register("DisplaySettings", [] { DisplaySettings::Reset(); });

}  // namespace

int DisplaySettings::TargetFrameRate() {
    return g_display.TargetFrameRate;
}

void DisplaySettings::SetTargetFrameRate(int framesPerSecond) {
    // 0 and -5 both become PlatformFrameRate; 1 is the lowest rate kept.
    g_display.TargetFrameRate = framesPerSecond < 1 ? PlatformFrameRate : framesPerSecond;
}

int DisplaySettings::VSyncCount() {
    return g_display.VSyncCount;
}

void DisplaySettings::SetVSyncCount(int count) {
    g_display.VSyncCount = std::clamp(count, 0, 4);
}

int DisplaySettings::SleepTimeout() {
    return g_display.SleepTimeout;
}

void DisplaySettings::SetSleepTimeout(int seconds) {
    // -7 becomes SystemSleepSetting (-2), while NeverSleep (-1) and 0 pass unchanged.
    g_display.SleepTimeout = std::max(seconds, SystemSleepSetting);
}

void DisplaySettings::Reset() {
    // A fresh struct brings back the defaults of its fields, so a field added there is reset too.
    g_display = DisplayState{};
}

}  // namespace engine
