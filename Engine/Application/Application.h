#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Routines/RoutineScheduler.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Time/Time.h"

namespace engine {

class Scene;
class SceneObject;
class Component;
class AsyncOperation;

struct ApplicationSettings {
    // Empty: leave the resource root and the data folder as they are.
    std::filesystem::path ResourceRoot;
    std::filesystem::path DataFolder;
    uint32_t Seed = 0;
    // Length of one headless frame, seconds.
    double FrameDelta = 1.0 / 60.0;
};

// Points in the frame where backends and engine facilities run their own step (AddStageHandler).
enum class FrameStage {
    Input,          // before input is sampled: the backend feeds what it received (offline ads end here)
    PointerEvents,  // after input is sampled: interface pointer events are dispatched
    Navigation,     // navigation agents move on the scaled delta
    Physics,        // trigger contacts, after the agents moved
    Animation,      // animators advance; their events call into components
    Tweens,         // after the tween engine stepped
    Layout,         // interface layout and canvases are rebuilt
    Audio,          // audio sources advance
    Draw,           // the backend draws
};

// The running game: its scenes, clocks, routines and frame loop. One exists at a time.
//
// One frame, in this order:
//  1. work posted to the main thread runs; scene loads and unloads asked for earlier finish and call back;
//  2. input is sampled (FrameStage::Input before, FrameStage::PointerEvents after);
//  3. fixed steps: FixedUpdate, then routines waiting for a fixed step;
//  4. Start for components that have not started, then Update;
//  5. routines waiting for a frame or for time;
//  6. navigation agents (FrameStage::Navigation);
//  7. trigger contacts (FrameStage::Physics);
//  8. animators and their events (FrameStage::Animation);
//  9. LateUpdate;
// 10. tweens (then FrameStage::Tweens);
// 11. interface layout (FrameStage::Layout);
// 12. audio (FrameStage::Audio);
// 13. draw (FrameStage::Draw);
// 14. routines waiting for the end of the frame;
// 15. deferred destroys.
//
// Each step is guarded: what it throws is logged, the rest of the frame runs, and so does the next frame.
// FixedUpdate, Update and LateUpdate walk lists holding only the components whose class overrides that hook,
// in the order they switched on; the pause, focus and quit broadcasts go, in that order too, to the
// components that override them.
class Application {
public:
    explicit Application(ApplicationSettings settings = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The running application, or nullptr.
    static Application* Current();
    // The running application; throws std::logic_error when there is none.
    static Application& Get();
    // True on the thread that runs the application, and on any thread while none runs.
    static bool IsMainThread() { return MainThreadFlag() || !Current(); }

    // Called once after the first scene has loaded and its objects have woken.
    static void SetEntryHook(std::function<void()> hook);
    static void ResetStatics();

    // Loads the first scene, wakes its objects and calls the entry hook.
    void Boot(std::string_view firstScene);

    void Step();
    void Step(double delta);
    void RunFrames(int64_t frames);
    // Runs frames until that much unscaled time has passed.
    void RunFor(double seconds);
    // Runs frames until the predicate holds (checked before each frame); false when maxFrames ran out first.
    bool RunUntil(const std::function<bool()>& predicate, int64_t maxFrames = 100000);

    // Ends the run at the end of the current frame (at once outside a frame): every component gets
    // OnApplicationQuit and the preferences are flushed.
    void Quit();
    bool IsQuitRequested() const { return _quitRequested; }
    bool HasQuit() const { return _quit; }

    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsPaused() const { return _paused; }
    bool IsFocused() const { return _focused; }

    double FrameDelta() const { return _settings.FrameDelta; }
    void SetFrameDelta(double delta) { _settings.FrameDelta = delta; }

    // Backends and engine facilities hook into the frame here.
    int AddStageHandler(FrameStage stage, std::function<void()> handler);
    void RemoveStageHandler(int id);

    TimeState& GetTime() { return _time; }
    RoutineScheduler& Routines() { return *_routines; }
    uint64_t StageSequence() const { return _stageSeq; }

    // Scene objects that are templates live here: never active, never updated, never listed.
    Scene& PrototypeScene() { return *_prototypes; }

    // Deferred destroy; idempotent.
    void RequestDestroy(Object& object);
    // Runs OnDisable and OnDestroy once and frees the object now (nested requests made by those hooks
    // follow right after).
    void DestroyNow(Object& object);

private:
    static bool& MainThreadFlag() {
        static thread_local bool flag = false;
        return flag;
    }

    friend class SceneObject;
    friend class Component;
    friend class SceneManager;
    friend class World;

    // The frame lists: every component that is on (the broadcasts' order), then one list per walked hook.
    enum FrameListIndex : size_t { AllOn, FixedUpdates, Updates, LateUpdates, FrameListCount };
    struct FrameEntry {
        Component* Target = nullptr;
        // Null for a hole and for a component that has not started yet.
        void (*Call)(Component&) = nullptr;
    };
    struct FrameList {
        std::vector<FrameEntry> Entries;
        size_t Holes = 0;
    };

    void NextStage() { ++_stageSeq; }
    // Runs one step of the frame; what it throws is logged and the frame goes on.
    template <class F>
    void GuardStep(const char* step, F&& run);
    void RunStageHandlers(FrameStage stage);
    void RunFixedSteps();
    void RunStarts();
    // Calls the hook of one list on every component there that has started, in the order they switched on.
    void WalkFrameList(FrameListIndex list, const char* hook);
    void ProcessDestroyQueue();
    void ProcessSceneOperations();
    void FinishSceneOperation(AsyncOperation& operation, const std::string& scene);
    void FinishQuit();
    void DestroyObjectNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void CompactFrameLists();
    // Every component that is on and overrides the hook, in the order they switched on.
    void BroadcastLifecycle(uint16_t hook, const std::function<void(Component&)>& call);

    void AddToFrames(Component& component);
    void RemoveFromFrames(Component& component);
    void MarkStarted(Component& component);
    void QueueStart(Component& component);

    Scene* SceneForNewObjects();
    Scene& KeptScene();
    void UnloadSceneNow(Scene& scene);
    Scene& LoadSceneNow(std::string_view name, bool single);

    ApplicationSettings _settings;
    TimeState _time;
    std::unique_ptr<RoutineScheduler> _routines;
    uint64_t _stageSeq = 1;
    bool _inFrame = false;
    bool _quitRequested = false;
    bool _quit = false;
    bool _paused = false;
    bool _focused = true;
    bool _booted = false;

    std::vector<std::unique_ptr<Scene>> _scenes;  // loaded, in load order
    Scene* _activeScene = nullptr;
    Scene* _buildingScene = nullptr;
    std::unique_ptr<Scene> _prototypes;

    std::array<FrameList, FrameListCount> _frameLists;
    std::vector<Ref<Component>> _startQueue;
    std::vector<Ref<Object>> _destroyQueue;
    int _destroyDepth = 0;
    std::vector<Ref<Object>> _nestedDestroys;

    struct SceneOperation {
        bool Load = true;
        std::string Name;
        bool Single = false;
        std::shared_ptr<AsyncOperation> Operation;
    };
    std::vector<SceneOperation> _sceneOperations;

    struct StageHandler {
        int Id;
        FrameStage Stage;
        std::function<void()> Handler;
    };
    std::vector<StageHandler> _stageHandlers;
    int _nextHandlerId = 1;
};

}  // namespace engine
