/*
 * Runs a game from construction to quit: it owns the scenes, advances the clocks and drives each
 * frame through a fixed series of guarded steps. Components enter the frame lists when switched
 * on, wait in a start queue, and get their per-frame calls only once started. Removal leaves holes
 * in those lists, and destroy requests wait in a queue, so a hook can switch off or request the
 * destruction of objects while a list is being walked; both are settled at the end of the frame.
 * Scene loads and unloads are likewise queued and carried out near the start of a frame. Construct
 * first, then Boot, then Step or one of the Run methods.
 */
#include "Engine/Application/Application.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Input/Input.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHooks.h"
#include "Engine/Scene/HookGuard.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Tween/Tweens.h"

namespace engine {

namespace {

// Read from other threads too (IsMainThread).
std::atomic<Application*> g_current{nullptr};
// Lives outside the application object, so it can be set before one exists and stays set until
// ResetStatics clears it.
std::function<void()> g_entryHook;

// Bounds the work of one long frame, as a device does after a stall.
constexpr int MaxFixedStepsPerFrame = 8;

// The value is unused; initialising it is what registers the reset.
[[maybe_unused]] const bool Registered =
    StaticReset::Register("Application", [] { Application::ResetStatics(); }, ResetPhase::Engine);

}  // namespace

Application::Application(ApplicationSettings settings) : _settings(std::move(settings)) {
    // Checked before anything is assigned, so a rejected second instance leaves the running one
    // registered. Its destructor doesn't run either, because construction never finished.
    if (g_current) {
        throw std::logic_error("An application is already running");
    }
    g_current = this;
    // The flag is thread-local, so only the constructing thread counts as the main thread.
    // Destruction clears the flag of the thread it runs on, so both belong on the same thread.
    MainThreadFlag() = true;
    MainThread::Capture();
    if (!_settings.ResourceRoot.empty()) {
        Resources::SetRoot(_settings.ResourceRoot);
    }
    if (!_settings.DataFolder.empty()) {
        DataFolder::SetPath(_settings.DataFolder);
    }
    Random::InitState(_settings.Seed);
    _routines = std::make_unique<RoutineScheduler>(*this);
    // Kept apart from _scenes, so loading or unloading scenes never touches the templates.
    _prototypes = std::make_unique<Scene>("Prototypes");
    // Until a scene is loaded, new objects go to an empty one.
    auto untitled = std::make_unique<Scene>("Untitled");
    untitled->_loaded = true;
    // The raw pointer stays valid after the move below, since moving a unique_ptr doesn't move the
    // scene it owns. _activeScene and _buildingScene depend on this whenever _scenes grows or
    // shifts.
    _activeScene = untitled.get();
    _scenes.push_back(std::move(untitled));
}

Application::~Application() {
    _routines->StopAll();
    // Scenes go with their objects' hooks, the kept objects last.
    while (!_scenes.empty()) {
        // Each call erases the scene from _scenes, which ends the loop. KeptScene inserts at the
        // front, so working from the back reaches it last.
        UnloadSceneNow(*_scenes.back());
    }
    _prototypes.reset();
    // Handles asked about from here on read as not running.
    g_current = nullptr;
    MainThreadFlag() = false;
    // Freed last, because hooks and component teardown during the unloads above can still call
    // into the scheduler.
    _routines.reset();
}

Application* Application::Current() {
    return g_current;
}

Application& Application::Get() {
    Application* current = g_current;
    if (!current) {
        throw std::logic_error("No application is running");
    }
    return *current;
}

void Application::SetEntryHook(std::function<void()> hook) {
    g_entryHook = std::move(hook);
}

void Application::ResetStatics() {
    g_entryHook = nullptr;
}

void Application::Boot(std::string_view firstScene) {
    if (_booted) {
        throw std::logic_error("The application has already booted");
    }
    // Set before loading, so Boot can't be repeated even if the load throws. An unregistered scene
    // name does throw to the caller, unlike a failure in the entry hook.
    _booted = true;
    // A single load, so the empty scene made by the constructor is unloaded here.
    LoadSceneNow(firstScene, true);
    if (g_entryHook) {
        // A failing start is logged and the run goes on, as with any other hook.
        try {
            g_entryHook();
        } catch (const std::exception& e) {
            Log::Error(fmt::format("Exception in the start-up hook: {}", e.what()));
        } catch (...) {
            Log::Error("Exception in the start-up hook");
        }
    }
}

int Application::AddStageHandler(FrameStage stage, std::function<void()> handler) {
    // Ids start at 1 and aren't reused, so removing an old id can't hit a newer handler. Handlers
    // of one stage run in the order they were added.
    int id = _nextHandlerId++;
    _stageHandlers.push_back({id, stage, std::move(handler)});
    return id;
}

void Application::RemoveStageHandler(int id) {
    std::erase_if(_stageHandlers, [id](const StageHandler& h) { return h.Id == id; });
}

template <class F>
void Application::GuardStep(const char* step, F&& run) {
    try {
        run();
    } catch (const std::exception& e) {
        Log::Error(fmt::format("Exception in the frame's {}: {}", step, e.what()));
    } catch (...) {
        Log::Error(fmt::format("Exception in the frame's {}", step));
    }
}

void Application::RunStageHandlers(FrameStage stage) {
    // A copy: handlers may add or remove handlers.
    auto handlers = _stageHandlers;
    // Because this walks the copy, a handler removed during the pass still runs in it, and one
    // added has to wait for the next pass.
    for (auto& h : handlers) {
        if (h.Stage != stage) {
            continue;
        }
        try {
            h.Handler();
        } catch (const std::exception& e) {
            Log::Error(fmt::format("Exception in a frame handler: {}", e.what()));
        } catch (...) {
            Log::Error("Exception in a frame handler");
        }
    }
}

void Application::Step() {
    Step(_settings.FrameDelta);
}

void Application::Step(double delta) {
    // After a quit, stepping does nothing. Calling it from inside a frame throws instead, since
    // the clocks and list walks aren't built to nest.
    if (_quit) {
        return;
    }
    if (_inFrame) {
        throw std::logic_error("Step called inside a frame");
    }
    {
        _inFrame = true;
        // However the frame ends, the next one can run.
        struct FrameEnd {
            bool& InFrame;
            ~FrameEnd() { InFrame = false; }
        } frameEnd{_inFrame};

        auto& t = _time;
        t.FrameCount++;
        t.UnscaledDeltaTime = delta;
        // Only DeltaTime and GameTime follow the time scale. With delta 0.02 and TimeScale 0.5,
        // GameTime advances by 0.01 while UnscaledTime and Realtime advance by 0.02.
        t.DeltaTime = delta * t.TimeScale;
        t.UnscaledTime += delta;
        t.Realtime += delta;
        t.GameTime += t.DeltaTime;

        // 1. posted work, scene operations
        NextStage();
        // Drained before the scene operations, so a load requested by posted work is carried out
        // in this same frame.
        GuardStep("posted work", [] { MainThread::Drain(); });
        GuardStep("scene operations", [this] { ProcessSceneOperations(); });
        // 2. input
        NextStage();
        // The backend feeds input in its handlers; what was fed takes effect here.
        RunStageHandlers(FrameStage::Input);
        GuardStep("input sampling", [] { Input::Sample(); });
        RunStageHandlers(FrameStage::PointerEvents);
        // 3. fixed steps
        GuardStep("fixed steps", [this] { RunFixedSteps(); });
        // 4. Start, Update
        NextStage();
        // Components already started by a fixed step of this frame are skipped through their
        // _started flag. In a frame without fixed steps this is where they start.
        GuardStep("Start", [this] { RunStarts(); });
        WalkFrameList(Updates, "Update");
        // 5. routines waiting for a frame or for time
        NextStage();
        GuardStep("routines", [this] { _routines->Resume(RoutinePhase::Frame); });
        // 6. navigation, 7. trigger contacts, 8. animators
        NextStage();
        RunStageHandlers(FrameStage::Navigation);
        NextStage();
        RunStageHandlers(FrameStage::Physics);
        NextStage();
        RunStageHandlers(FrameStage::Animation);
        // 9. LateUpdate
        NextStage();
        // A component first switched on after the Start step still has a null Call here, so its
        // first LateUpdate comes in a later frame, after its Start.
        WalkFrameList(LateUpdates, "LateUpdate");
        // 10. tweens
        NextStage();
        GuardStep("tween step", [&t] {
            Tweens::Update(static_cast<float>(t.DeltaTime), static_cast<float>(t.UnscaledDeltaTime));
        });
        RunStageHandlers(FrameStage::Tweens);
        // 11. layout, 12. audio, 13. draw
        NextStage();
        RunStageHandlers(FrameStage::Layout);
        NextStage();
        RunStageHandlers(FrameStage::Audio);
        NextStage();
        RunStageHandlers(FrameStage::Draw);
        // 14. end of frame
        NextStage();
        GuardStep("end-of-frame routines", [this] { _routines->Resume(RoutinePhase::EndOfFrame); });
        // 15. deferred destroys
        NextStage();
        GuardStep("deferred destroys", [this] { ProcessDestroyQueue(); });
        // Compaction moves entries, so it must wait until no walk is running; doing it inside a
        // hook would make the walk skip or repeat components.
        CompactFrameLists();
    }
    // The scope above has closed, so _inFrame is false again and the frame's destroys are done
    // before the quit hooks run.
    if (_quitRequested) {
        FinishQuit();
    }
}

void Application::RunFixedSteps() {
    auto& t = _time;
    // Uses the scaled delta, so slow motion gives fewer fixed steps and a time scale of 0 adds
    // none.
    t.FixedAccumulator += t.DeltaTime;
    int steps = 0;
    // The small tolerance stops rounding errors from delaying a step that is due. With DeltaTime
    // 0.05, FixedDeltaTime 0.02 and an empty accumulator, two steps run and about 0.01 is carried
    // to the next frame.
    while (t.FixedAccumulator + 1e-9 >= t.FixedDeltaTime && steps < MaxFixedStepsPerFrame) {
        t.FixedAccumulator -= t.FixedDeltaTime;
        ++steps;
        NextStage();
        // Stays true through Start, FixedUpdate and the routines of this step; the guard object
        // clears it even when something throws.
        t.InFixedStep = true;
        struct FixedStepEnd {
            bool& InFixedStep;
            ~FixedStepEnd() { InFixedStep = false; }
        } stepEnd{t.InFixedStep};
        t.FixedStepCount++;
        t.FixedTime += t.FixedDeltaTime;
        // Run in every step, so a component switched on by the previous step is started before its
        // first FixedUpdate.
        RunStarts();
        WalkFrameList(FixedUpdates, "FixedUpdate");
        NextStage();
        _routines->Resume(RoutinePhase::FixedUpdate);
    }
    // At the limit, whole steps still owed are dropped and only the fraction is kept, so a stall
    // doesn't burden later frames. For a 0.47 s frame with 0.05 s steps, eight steps use 0.40, and
    // of the 0.07 left about 0.02 remains.
    if (steps == MaxFixedStepsPerFrame) {
        t.FixedAccumulator = std::fmod(t.FixedAccumulator, t.FixedDeltaTime);
    }
}

void Application::WalkFrameList(FrameListIndex list, const char* hook) {
    // The reference is to the vector itself, which stays put; its elements may move when a hook
    // switches a component on, so no reference to an element is held across a call.
    auto& entries = _frameLists[list].Entries;
    // Indexed: components switched on during the walk are appended, and are called once they have started.
    for (size_t i = 0; i < entries.size(); ++i) {
        // Copied out as plain values: the list may grow while the hook runs.
        void (*const call)(Component&) = entries[i].Call;
        if (call) {
            Component* const target = entries[i].Target;
            GuardHook(*target, hook, [call, target] { call(*target); });
        }
    }
}

void Application::RunStarts() {
    // Components switched on by a Start get theirs in the same pass.
    while (!_startQueue.empty()) {
        // The queue is taken as a batch because a Start may append to _startQueue, which would
        // invalidate this iteration. The clear gives the moved-from vector a known empty state.
        auto queue = std::move(_startQueue);
        _startQueue.clear();
        for (auto& ref : queue) {
            Component* c = ref.Get();
            // Since it was queued, the component may have been destroyed, switched off or started
            // through another entry.
            if (c && !c->_started && c->_on) {
                // Set before Start runs, so a Start that throws isn't repeated, and the component
                // still gets its per-frame calls through MarkStarted.
                c->_started = true;
                MarkStarted(*c);
                if (c->Overrides(Component::HookStart)) {
                    GuardHook(*c, "Start", [c] { c->Start(); });
                }
            }
        }
    }
}

void Application::RunFrames(int64_t frames) {
    for (int64_t i = 0; i < frames && !_quit; ++i) {
        Step();
    }
}

void Application::RunFor(double seconds) {
    // The slack avoids an extra frame from rounding. Ten frames of 0.1 add up to
    // 0.9999999999999999, so without it RunFor(1.0) from time 0 would run an eleventh.
    double end = _time.UnscaledTime + seconds - 1e-9;
    while (_time.UnscaledTime < end && !_quit) {
        Step();
    }
}

bool Application::RunUntil(const std::function<bool()>& predicate, int64_t maxFrames) {
    for (int64_t i = 0; i < maxFrames; ++i) {
        if (predicate()) {
            return true;
        }
        if (_quit) {
            return false;
        }
        Step();
    }
    // Checks once more so that the effect of the last allowed frame counts. With maxFrames 3 there
    // are up to three frames and four checks.
    return predicate();
}

void Application::Quit() {
    if (_quitRequested) {
        return;
    }
    _quitRequested = true;
    // Inside a frame only the request is recorded, and Step finishes the quit once the frame is
    // over.
    if (!_inFrame) {
        FinishQuit();
    }
}

void Application::FinishQuit() {
    if (_quit) {
        return;
    }
    BroadcastLifecycle(Component::HookQuit, [](Component& c) {
        GuardHook(c, "OnApplicationQuit", [&c] { c.OnApplicationQuit(); });
    });
    // A failed save is logged rather than passed on, so _quit is still set and the run ends.
    try {
        Preferences::Flush();
    } catch (const std::exception& e) {
        Log::Error(fmt::format("Could not save the preferences: {}", e.what()));
    }
    // Set after the hooks and the flush, so HasQuit still reads false inside OnApplicationQuit
    // while IsQuitRequested reads true.
    _quit = true;
}

// Every call broadcasts, even when the value is unchanged. The flag is only stored and reported;
// Step doesn't consult it.
void Application::SetPaused(bool paused) {
    _paused = paused;
    BroadcastLifecycle(Component::HookPause, [paused](Component& c) {
        GuardHook(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
    });
}

void Application::SetFocused(bool focused) {
    _focused = focused;
    BroadcastLifecycle(Component::HookFocus, [focused](Component& c) {
        GuardHook(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focused); });
    });
}

// Targets are gathered first because a hook may switch components on or off and so change the
// list. Each is checked again before its call, as an earlier hook may have destroyed it or
// switched it off. Components that haven't started yet are included, unlike in the frame walks.
void Application::BroadcastLifecycle(uint16_t hook, const std::function<void(Component&)>& call) {
    std::vector<Ref<Component>> targets;
    for (const FrameEntry& entry : _frameLists[AllOn].Entries) {
        if (entry.Target && entry.Target->Overrides(hook)) {
            targets.emplace_back(entry.Target);
        }
    }
    for (auto& ref : targets) {
        if (Component* c = ref.Get(); c && c->_on) {
            call(*c);
        }
    }
}

namespace {

// The numbers mirror FrameListIndex, which is private to the class and can't be named here, so the
// two must be changed together. The list of all switched-on components has no call, because only
// its targets are used.
void (*HookCall(const ComponentHooks& hooks, size_t list))(Component&) {
    switch (list) {
        case 1:
            return hooks.FixedUpdate;
        case 2:
            return hooks.Update;
        case 3:
            return hooks.LateUpdate;
        default:
            return nullptr;
    }
}

// Indexed by FrameListIndex as well. The first entry is a filler, since AddToFrames takes every
// component into that list without testing a bit.
constexpr uint16_t ListHook[] = {0, Component::HookFixedUpdate, Component::HookUpdate,
                                 Component::HookLateUpdate};

}  // namespace

void Application::AddToFrames(Component& component) {
    // Every listed component has a slot in AllOn, so this one slot tells whether it is already in
    // the lists.
    if (component._frameSlots[AllOn] >= 0) {
        return;
    }
    const ComponentHooks& hooks = component._hooks ? *component._hooks : UnknownClassHooks;
    for (size_t list = AllOn; list < FrameListCount; ++list) {
        if (list != AllOn && (hooks.Overrides & ListHook[list]) == 0) {
            continue;
        }
        auto& entries = _frameLists[list].Entries;
        // The slot is the index the next push_back will fill: with 5 entries present, the new one
        // gets slot 5. RemoveFromFrames and MarkStarted use it to find the entry without a search.
        component._frameSlots[list] = static_cast<int32_t>(entries.size());
        // A component that started earlier and is switched on again gets its call at once; a new
        // one gets null until MarkStarted fills it in.
        entries.push_back({&component, component._started ? HookCall(hooks, list) : nullptr});
    }
}

void Application::MarkStarted(Component& component) {
    const ComponentHooks& hooks = component._hooks ? *component._hooks : UnknownClassHooks;
    for (size_t list = FixedUpdates; list < FrameListCount; ++list) {
        if (int32_t slot = component._frameSlots[list]; slot >= 0) {
            _frameLists[list].Entries[static_cast<size_t>(slot)].Call = HookCall(hooks, list);
        }
    }
}

void Application::RemoveFromFrames(Component& component) {
    for (size_t list = AllOn; list < FrameListCount; ++list) {
        int32_t& slot = component._frameSlots[list];
        if (slot >= 0) {
            // Blanked rather than erased, so the indices of running walks and the slots of other
            // components stay right until CompactFrameLists closes the gaps.
            _frameLists[list].Entries[static_cast<size_t>(slot)] = {};
            _frameLists[list].Holes++;
            slot = -1;
        }
    }
}

void Application::QueueStart(Component& component) {
    _startQueue.emplace_back(&component);
}

void Application::CompactFrameLists() {
    for (size_t list = AllOn; list < FrameListCount; ++list) {
        FrameList& frameList = _frameLists[list];
        if (frameList.Holes == 0) {
            continue;
        }
        auto& entries = frameList.Entries;
        size_t out = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            // Keeps the order and rewrites the slots as it goes: A, hole, B becomes A, B, and B's
            // slot changes from 2 to 1. The write position never passes the read position, so no
            // unread entry is overwritten.
            if (Component* c = entries[i].Target) {
                c->_frameSlots[list] = static_cast<int32_t>(out);
                entries[out++] = entries[i];
            }
        }
        entries.resize(out);
        frameList.Holes = 0;
    }
}

void Application::RequestDestroy(Object& object) {
    if (object._destroyRequested || !object.IsAlive()) {
        return;
    }
    object._destroyRequested = true;
    _destroyQueue.emplace_back(&object);
}

void Application::ProcessDestroyQueue() {
    // Repeats until nothing is queued, so destroys requested by OnDisable or OnDestroy are carried
    // out in the same frame.
    while (!_destroyQueue.empty()) {
        auto queue = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (auto& ref : queue) {
            // Empty when the object is already gone, for example a child queued alongside its
            // parent.
            if (Object* o = ref.Get()) {
                DestroyNow(*o);
            }
        }
    }
}

void Application::DestroyNow(Object& object) {
    if (!object.IsAlive()) {
        return;
    }
    // The destruction under way walks raw pointers to objects and components, so freeing another
    // object in the middle of it could leave those pointers dangling.
    if (_destroyDepth > 0) {
        // Asked for by a hook of a destruction under way: it follows once that one is done.
        _nestedDestroys.emplace_back(&object);
        return;
    }
    _destroyDepth++;
    if (auto* so = dynamic_cast<SceneObject*>(&object)) {
        DestroyObjectNow(*so);
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        DestroyComponentNow(*c);
    }
    _destroyDepth--;
    while (_destroyDepth == 0 && !_nestedDestroys.empty()) {
        auto nested = std::move(_nestedDestroys);
        _nestedDestroys.clear();
        for (auto& ref : nested) {
            if (Object* o = ref.Get()) {
                DestroyNow(*o);
            }
        }
    }
}

namespace {

// Sets no flag itself; it only collects the object and its descendants, each parent before its
// children.
void MarkDestroying(SceneObject& object, std::vector<SceneObject*>& out) {
    out.push_back(&object);
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        MarkDestroying(object.GetChild(i), out);
    }
}

}  // namespace

// Works in separate passes over the subtree, so every object is flagged before the first hook
// runs, every component is switched off before the first OnDestroy, and nothing is marked dead
// until all those hooks have run.
void Application::DestroyObjectNow(SceneObject& object) {
    std::vector<SceneObject*> tree;
    MarkDestroying(object, tree);
    // Switch the subtree off (OnDisable, routines end), then OnDestroy for every awoken component.
    for (SceneObject* o : tree) {
        o->_destroying = true;
    }
    for (SceneObject* o : tree) {
        o->_activeInHierarchy = false;
        for (auto& c : o->_components) {
            c->_destroyRequested = true;
            c->RefreshState();
        }
    }
    for (SceneObject* o : tree) {
        for (auto& c : o->_components) {
            // OnDestroy goes only to components that have awoken; the rest are removed without it.
            if (c->_awoken && c->IsAlive()) {
                Component* raw = c.get();
                GuardHook(*raw, "OnDestroy", [raw] { raw->OnDestroy(); });
            }
        }
    }
    for (SceneObject* o : tree) {
        for (auto& c : o->_components) {
            RemoveFromFrames(*c);
            c->MarkDead();
        }
        o->MarkDead();
    }
    // Detaching hands over ownership and takes the object out of its parent or scene, which is
    // what lets the loop in UnloadSceneNow end. After the reset the object reference is no longer
    // valid.
    auto owned = object.Detach();
    owned.reset();
}

void Application::DestroyComponentNow(Component& component) {
    SceneObject* owner = component._sceneObject;
    if (owner && &component == static_cast<Component*>(&owner->GetTransform())) {
        Log::Error("A Transform can't be destroyed; destroy its scene object instead", &component);
        // Clears the mark set by RequestDestroy, since the Transform lives on.
        component._destroyRequested = false;
        return;
    }
    component._destroyRequested = true;
    component.RefreshState();
    component.StopAllRoutines();
    if (component._awoken) {
        GuardHook(component, "OnDestroy", [&component] { component.OnDestroy(); });
    }
    RemoveFromFrames(component);
    component.MarkDead();
    if (owner) {
        auto& list = owner->_components;
        // Looked up only after OnDestroy, because the hook may have changed the component list.
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
        if (it != list.end()) {
            // Ownership is taken out before the erase, so the component's destructor runs when the
            // list is already consistent.
            auto owned = std::move(*it);
            list.erase(it);
        }
    }
}

Scene* Application::SceneForNewObjects() {
    // While a builder runs, its objects go to the scene being built, even when an additive load
    // leaves another scene active.
    return _buildingScene ? _buildingScene : _activeScene;
}

Scene& Application::KeptScene() {
    for (auto& s : _scenes) {
        if (s->_name == SceneManager::KeptSceneName) {
            return *s;
        }
    }
    auto kept = std::make_unique<Scene>(SceneManager::KeptSceneName);
    kept->_loaded = true;
    // The kept scene is listed first so that its objects are found first.
    _scenes.insert(_scenes.begin(), std::move(kept));
    return *_scenes.front();
}

void Application::UnloadSceneNow(Scene& scene) {
    scene._loaded = false;
    // Raised because DestroyObjectNow is called directly here; it makes DestroyNow calls from the
    // hooks wait instead of freeing roots during the loop.
    _destroyDepth++;
    while (!scene._roots.empty()) {
        DestroyObjectNow(*scene._roots.back());
    }
    _destroyDepth--;
    auto it = std::find_if(_scenes.begin(), _scenes.end(),
                           [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
    if (it == _scenes.end()) {
        return;
    }
    // Keeps the scene alive until the end of the method, after it has left the list.
    auto owned = std::move(*it);
    _scenes.erase(it);
    if (_activeScene == owned.get()) {
        _activeScene = nullptr;
        // The first remaining ordinary scene in load order takes over, then the kept scene, and
        // with no scene left the pointer stays null.
        for (auto& s : _scenes) {
            if (s->_name != SceneManager::KeptSceneName) {
                _activeScene = s.get();
                break;
            }
        }
        if (!_activeScene && !_scenes.empty()) {
            _activeScene = _scenes.front().get();
        }
    }
}

void Application::ProcessSceneOperations() {
    // Taken as a batch, so operations requested by builders, hooks or callbacks in this pass wait
    // for the next frame.
    auto operations = std::move(_sceneOperations);
    _sceneOperations.clear();
    for (auto& op : operations) {
        try {
            if (op.Load) {
                LoadSceneNow(op.Name, op.Single);
            } else if (Scene* scene = SceneManager::GetSceneByName(op.Name)) {
                UnloadSceneNow(*scene);
            }
        } catch (const std::exception& e) {
            Log::Error(fmt::format("Scene operation on '{}' failed: {}", op.Name, e.what()));
        } catch (...) {
            Log::Error(fmt::format("Scene operation on '{}' failed", op.Name));
        }
        // Reached after a failure too, and for an unload whose scene isn't found, so whoever waits
        // on the operation is always released.
        FinishSceneOperation(*op.Operation, op.Name);
    }
}

void Application::FinishSceneOperation(AsyncOperation& operation, const std::string& scene) {
    // Every callback runs; one that throws is logged.
    operation._done = true;
    // Moved out first, so a callback that touches the operation's list can't disturb this loop.
    auto callbacks = std::move(operation._callbacks);
    operation._callbacks.clear();
    for (auto& callback : callbacks) {
        try {
            callback(operation);
        } catch (const std::exception& e) {
            Log::Error(fmt::format("A callback of the scene operation on '{}' failed: {}", scene, e.what()));
        } catch (...) {
            Log::Error(fmt::format("A callback of the scene operation on '{}' failed", scene));
        }
    }
}

Scene& Application::LoadSceneNow(std::string_view name, bool single) {
    // Resolved before anything is unloaded, so an unknown name leaves the current scenes as they
    // were.
    auto builder = SceneManager::BuilderOf(name);
    if (!builder) {
        throw std::invalid_argument(fmt::format("Scene '{}' is not registered", name));
    }
    if (single) {
        // Goes backwards because each unload erases an entry; the bounds are checked again since
        // hooks run during an unload may change the list.
        for (size_t i = _scenes.size(); i-- > 0;) {
            if (i < _scenes.size() && _scenes[i]->_name != SceneManager::KeptSceneName) {
                UnloadSceneNow(*_scenes[i]);
            }
        }
        _time.SceneLoadTime = _time.GameTime;
    }
    auto owned = std::make_unique<Scene>(std::string(name));
    Scene* scene = owned.get();
    _scenes.push_back(std::move(owned));
    // An additive load leaves the active scene alone unless there is none or it is the kept one.
    if (single || !_activeScene || _activeScene->_name == SceneManager::KeptSceneName) {
        _activeScene = scene;
    }
    // Saved and restored so that a builder that loads another scene continues in its own scene
    // afterwards.
    Scene* previous = _buildingScene;
    _buildingScene = scene;
    try {
        builder(*scene);
    } catch (const std::exception& e) {
        // The scene stays loaded with whatever was built before the exception, and those objects
        // still wake.
        Log::Error(fmt::format("Scene '{}' failed to build: {}", name, e.what()));
    }
    _buildingScene = previous;
    scene->_loaded = true;
    // Objects wake once the whole scene is there.
    std::vector<Ref<SceneObject>> roots;
    // Waking runs hooks that can add or destroy roots, so the loop below works on a snapshot of
    // references and skips those that have gone.
    for (auto& root : scene->_roots) {
        roots.emplace_back(root.get());
    }
    for (auto& root : roots) {
        if (root) {
            root->RefreshActive();
        }
    }
    return *scene;
}

}  // namespace engine
