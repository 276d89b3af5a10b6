#pragma once

#include <cstdint>

namespace engine {

// The application's clocks, read by the game. Game time is scaled by the time scale and stands still at 0;
// unscaled and real time are not. With no application running every value is 0.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Game time since start-up, seconds.
    static float GameTime();
    static double GameTimeAsDouble();
    static float UnscaledTime();
    static double UnscaledTimeAsDouble();
    static float RealtimeSinceStartup();
    static double RealtimeSinceStartupAsDouble();
    // Game time since the last single scene load.
    static float TimeSinceSceneLoad();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    // A step of 0 or less (or NaN) is refused with a warning; the step stays as it was.
    static void SetFixedDeltaTime(float seconds);
    static float FixedTime();
    static bool InFixedTimeStep();
    static int64_t FrameCount();
};

// The clocks' values, held by the application.
struct TimeState {
    double DeltaTime = 0;
    double UnscaledDeltaTime = 0;
    double GameTime = 0;
    double UnscaledTime = 0;
    double Realtime = 0;
    double SceneLoadTime = 0;  // game time at the last single load
    double TimeScale = 1;
    double FixedDeltaTime = 1.0 / 60.0;
    double FixedTime = 0;
    double FixedAccumulator = 0;
    int64_t FixedStepCount = 0;
    bool InFixedStep = false;
    int64_t FrameCount = 0;
};

}  // namespace engine
