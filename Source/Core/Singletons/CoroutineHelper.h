#pragma once

#include <functional>
#include <map>
#include <vector>

#include "Engine/Routines/Routine.h"
#include "Engine/Routines/RoutineHandle.h"
#include "Source/Core/Singletons/MonoSingleton.h"

namespace game {

// The places under which routines are recorded, so that they can be stopped together.
enum class CoroutinePlace : int32_t { Undefined = 0 };

// The routine host: code without a component of its own (services, stages, static helpers) runs routines
// here. The host is created on first use and kept across scene loads. An action runs only while the host
// lives; a routine stops when the host is destroyed.
class CoroutineHelper final : public MonoSingleton<CoroutineHelper> {
public:
    using Callback = std::function<void()>;

    // After delay seconds of game time (scaled; stands still at time scale 0). Never inside the call.
    static engine::RoutineHandle After(float delay, Callback action,
                                       CoroutinePlace place = CoroutinePlace::Undefined);
    // After delay seconds of real time; runs while the game is paused too.
    static engine::RoutineHandle AfterUnscaled(float delay, Callback action,
                                               CoroutinePlace place = CoroutinePlace::Undefined);
    // In the next frame.
    static engine::RoutineHandle NextUpdate(Callback action,
                                            CoroutinePlace place = CoroutinePlace::Undefined);
    // After count frames; with a count of 0 or less inside the call.
    static engine::RoutineHandle NextUpdate(Callback action, int count,
                                            CoroutinePlace place = CoroutinePlace::Undefined);
    // Right after the next fixed step.
    static engine::RoutineHandle NextFixedUpdate(Callback action,
                                                 CoroutinePlace place = CoroutinePlace::Undefined);
    // Any routine; its first step runs inside the call.
    static engine::RoutineHandle Coroutine(engine::Routine routine,
                                           CoroutinePlace place = CoroutinePlace::Undefined);

    // Stops the routine and forgets its handle; nothing when the host is gone or the handle is empty.
    static void Stop(const engine::RoutineHandle& handle);
    static void StopAllCoroutinesByPlace(CoroutinePlace place);

    // The handles recorded in a place (finished routines stay until stopped).
    static const std::vector<engine::RoutineHandle>& Recorded(CoroutinePlace place);

    static void Reset();

private:
    static engine::Routine AfterRoutine(float delay, Callback action);
    static engine::Routine AfterUnscaledRoutine(float delay, Callback action);
    static engine::Routine FramesRoutine(int count, Callback action);
    static engine::Routine FixedUpdateRoutine(Callback action);
    static void Run(const Callback& action);
};

}  // namespace game
