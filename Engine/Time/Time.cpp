/*
 * Reads the current application's TimeState for the game and keeps no time itself. Each getter
 * looks the application up again and falls back to a neutral value when there is none; the setters
 * then change nothing. Most values are held as doubles and narrowed to float only on return.
 */
#include "Engine/Time/Time.h"

#include <fmt/format.h>

#include "Engine/Application/Application.h"
#include "Engine/Core/Log.h"

namespace engine {

namespace {
// The state belongs to the application, so the pointer is fetched for each use and not kept.
const TimeState* State() {
    auto* app = Application::Current();
    return app ? &app->GetTime() : nullptr;
}
}  // namespace

float Time::DeltaTime() {
    return State() ? static_cast<float>(State()->DeltaTime) : 0.f;
}
float Time::UnscaledDeltaTime() {
    return State() ? static_cast<float>(State()->UnscaledDeltaTime) : 0.f;
}
float Time::GameTime() {
    // A float gets coarse as time grows: from 131072 s (about 36 hours) its steps are 1/64 s,
    // close to a whole frame at 60 Hz. Long-running timers should use the double version.
    return static_cast<float>(GameTimeAsDouble());
}
double Time::GameTimeAsDouble() {
    return State() ? State()->GameTime : 0.0;
}
float Time::UnscaledTime() {
    return static_cast<float>(UnscaledTimeAsDouble());
}
double Time::UnscaledTimeAsDouble() {
    return State() ? State()->UnscaledTime : 0.0;
}
float Time::RealtimeSinceStartup() {
    return static_cast<float>(RealtimeSinceStartupAsDouble());
}
double Time::RealtimeSinceStartupAsDouble() {
    return State() ? State()->Realtime : 0.0;
}
float Time::TimeSinceSceneLoad() {
    // Subtracted as doubles before narrowing, so a short time since the load stays exact even late
    // in a long session.
    return State() ? static_cast<float>(State()->GameTime - State()->SceneLoadTime) : 0.f;
}
float Time::TimeScale() {
    // Without an application the scale is 1, not 0, matching TimeState's default, as the fixed
    // step's 1/60 does.
    return State() ? static_cast<float>(State()->TimeScale) : 1.f;
}
void Time::SetTimeScale(float scale) {
    if (auto* app = Application::Current()) {
        // A negative scale becomes 0, so -0.5 pauses game time rather than running it backwards.
        app->GetTime().TimeScale = scale < 0 ? 0 : scale;
    }
}
float Time::FixedDeltaTime() {
    return State() ? static_cast<float>(State()->FixedDeltaTime) : 1.f / 60.f;
}
void Time::SetFixedDeltaTime(float seconds) {
    // A step of 0 would run the most fixed steps every frame without time moving on; NaN fails the test too.
    if (!(seconds > 0)) {
        Log::Warning(
            fmt::format("A fixed step of {} s is refused; it stays {} s", seconds, FixedDeltaTime()));
        return;
    }
    if (auto* app = Application::Current()) {
        app->GetTime().FixedDeltaTime = seconds;
    }
}
float Time::FixedTime() {
    return State() ? static_cast<float>(State()->FixedTime) : 0.f;
}
bool Time::InFixedTimeStep() {
    return State() && State()->InFixedStep;
}
int64_t Time::FrameCount() {
    return State() ? State()->FrameCount : 0;
}

}  // namespace engine
