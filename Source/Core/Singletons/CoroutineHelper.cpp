/*
 * Runs routines for code that has no component. The delayed starters wrap their callback in a
 * small routine that waits and then goes through Run; they all end in Coroutine, which starts the
 * routine on the singleton host and files its handle under a place. Stop and
 * StopAllCoroutinesByPlace take handles out of that record, which is a function static and so
 * outlasts the host.
 */
#include "Source/Core/Singletons/CoroutineHelper.h"

#include <algorithm>

#include "Engine/Core/StaticReset.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace game {

ZK_REGISTER_COMPONENT(CoroutineHelper);

namespace {

std::map<CoroutinePlace, std::vector<engine::RoutineHandle>>& CoroutineLookup() {
    static std::map<CoroutinePlace, std::vector<engine::RoutineHandle>> lookup{
        {CoroutinePlace::Undefined, {}}};
    return lookup;
}

[[maybe_unused]] const bool Registered =
    engine::StaticReset::Register("CoroutineHelper", [] { CoroutineHelper::Reset(); });

}  // namespace

void CoroutineHelper::Reset() {
    // Only forgets the handles; routines still running are not stopped here.
    for (auto& [place, handles] : CoroutineLookup()) {
        handles.clear();
    }
}

const std::vector<engine::RoutineHandle>& CoroutineHelper::Recorded(CoroutinePlace place) {
    // Indexing adds an empty list for a place not seen before, so there is always one to refer to.
    return CoroutineLookup()[place];
}

void CoroutineHelper::Run(const Callback& action) {
    if (action && HasInstance()) {
        action();
    }
}

// The callback is taken by value: it must live in the coroutine's frame until the wait ends, after
// the caller has returned.
engine::Routine CoroutineHelper::AfterRoutine(float delay, Callback action) {
    co_await engine::WaitForSeconds{delay};
    Run(action);
}

engine::Routine CoroutineHelper::AfterUnscaledRoutine(float delay, Callback action) {
    co_await engine::WaitForSecondsRealtime{delay};
    Run(action);
}

engine::Routine CoroutineHelper::FramesRoutine(int count, Callback action) {
    for (int i = 0; i < count; ++i) {
        co_await engine::NextFrame{};
    }
    Run(action);
}

engine::Routine CoroutineHelper::FixedUpdateRoutine(Callback action) {
    co_await engine::WaitForFixedUpdate{};
    Run(action);
}

engine::RoutineHandle CoroutineHelper::After(float delay, Callback action, CoroutinePlace place) {
    return Coroutine(AfterRoutine(delay, std::move(action)), place);
}

engine::RoutineHandle CoroutineHelper::AfterUnscaled(float delay, Callback action, CoroutinePlace place) {
    return Coroutine(AfterUnscaledRoutine(delay, std::move(action)), place);
}

engine::RoutineHandle CoroutineHelper::NextUpdate(Callback action, CoroutinePlace place) {
    return NextUpdate(std::move(action), 1, place);
}

engine::RoutineHandle CoroutineHelper::NextUpdate(Callback action, int count, CoroutinePlace place) {
    return Coroutine(FramesRoutine(count, std::move(action)), place);
}

engine::RoutineHandle CoroutineHelper::NextFixedUpdate(Callback action, CoroutinePlace place) {
    return Coroutine(FixedUpdateRoutine(std::move(action)), place);
}

engine::RoutineHandle CoroutineHelper::Coroutine(engine::Routine routine, CoroutinePlace place) {
    CoroutineHelper* host = CreateInstance(true);
    if (!host->IsActiveAndEnabled()) {
        host->GetSceneObject().SetActive(true);
    }
    engine::RoutineHandle handle = host->StartRoutine(std::move(routine));
    // The first step has already run by now, so a routine that finished at once is recorded too.
    CoroutineLookup()[place].push_back(handle);
    return handle;
}

void CoroutineHelper::Stop(const engine::RoutineHandle& handle) {
    // HasInstance comes first because Instance alone would search the loaded scenes for a host.
    CoroutineHelper* host = HasInstance() ? Instance() : nullptr;
    if (!host || handle.IsEmpty()) {
        return;
    }
    host->StopRoutine(handle);
    for (auto& [place, handles] : CoroutineLookup()) {
        auto found = std::find(handles.begin(), handles.end(), handle);
        if (found != handles.end()) {
            handles.erase(found);
            // Leaves at once: the erase has invalidated iterators of this list, and Coroutine
            // files a handle under one place only.
            return;
        }
    }
}

void CoroutineHelper::StopAllCoroutinesByPlace(CoroutinePlace place) {
    auto& handles = CoroutineLookup()[place];
    while (!handles.empty()) {
        engine::RoutineHandle first = handles.front();
        if (!first.IsEmpty()) {
            first.Stop();
        }
        handles.erase(handles.begin());
    }
}

}  // namespace game
