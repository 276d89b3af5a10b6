#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationController.h"
#include "Engine/Resources/AssetRef.h"
#include "Engine/Scene/Component.h"

namespace engine {

struct AnimatorParameterInfo {
    std::string Name;
    int32_t NameHash = 0;
    AnimatorParameterType Type = AnimatorParameterType::Float;
};

// Plays the states of a controller (held by resource path) on its object.
//
// Each frame, at FrameStage::Animation, every enabled animator on an active object advances by the frame's
// delta (game time, so a time scale of 0 holds it; real time with the RealTime clock) times its Speed times the
// state's speed. Advancing a state:
// 1. its clip time moves from t0 to t1, and every event of the clip whose time lies in (t0, t1] fires once,
//    in time order, once for each pass a looping clip makes ([t0, t1] right after the state was entered, so
//    an event at 0 fires too); events that one long frame steps over all fire in that frame;
// 2. a clip that does not loop ends when it reaches its length: the end-of-state listeners are called once;
// 3. the transitions are checked once, those from any state first, then the state's own, in their order: the
//    first whose conditions hold (and whose exit time has come) is taken: the triggers it tests are
//    consumed and its target state is entered at time 0.
// A frame that advances by nothing (time scale 0, Speed 0) changes nothing and fires nothing. An event calls
// the method registered under its function name (AnimationEvents) on every component of this object that
// exposes it; a function that nothing exposes is logged once per animator. Events stop the moment the
// animator is disabled, its object deactivated or destroyed, or another state is played from inside an
// event. The same frames give the same events.
//
// A parameter or state that the controller lacks is logged once per name and changes nothing. When the
// object is reactivated (or the animator enabled again) it starts over from its default state and
// parameters, unless KeepStateWhenOff.
class Animator : public Component {
public:
    // Game time holds at a time scale of 0; real time runs on (an interface that animates while paused).
    enum class TimeMode { GameTime = 0, RealTime = 1 };
    using StateEndListener = std::function<void(Animator&, std::string_view stateName)>;

    AssetRef<AnimationController> Controller;
    float Speed = 1;
    TimeMode Clock = TimeMode::GameTime;
    bool KeepStateWhenOff = false;

    // The id of a parameter or state name; look it up once and keep it.
    static int32_t IdOf(std::string_view name);

    // Another controller: the animator starts over in its default state.
    void SetController(std::string path);
    // Whether a usable controller is bound.
    bool HasController();

    std::vector<AnimatorParameterInfo> Parameters();
    bool HasParameter(std::string_view name, AnimatorParameterType type);

    void SetBool(std::string_view name, bool value);
    void SetBool(int32_t id, bool value);
    bool GetBool(std::string_view name);
    bool GetBool(int32_t id);
    void SetInt(std::string_view name, int value);
    void SetInt(int32_t id, int value);
    int GetInt(std::string_view name);
    int GetInt(int32_t id);
    void SetFloat(std::string_view name, float value);
    void SetFloat(int32_t id, float value);
    float GetFloat(std::string_view name);
    float GetFloat(int32_t id);
    void SetTrigger(std::string_view name);
    void SetTrigger(int32_t id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int32_t id);
    // Whether the trigger is set and not yet consumed.
    bool IsTriggerSet(std::string_view name);

    // Switches to the state at once, at that fraction of its clip; events at or after that point fire as it
    // advances.
    void Play(std::string_view stateName, float normalizedTime = 0);
    void Play(int32_t stateId, float normalizedTime = 0);
    // Back to the default state at time 0, every parameter to its default.
    void ResetToDefault();

    // Empty without a controller.
    std::string CurrentStateName();
    bool IsInState(std::string_view stateName);
    // Seconds in the current state (counting loops).
    double CurrentStateTime();
    // Time in the state over the clip's length, counting loops (1 for a clip of no length once entered).
    double CurrentStateNormalizedTime();

    int AddStateEndListener(StateEndListener listener);
    void RemoveStateEndListener(int id);

    // Advances by delta seconds as one frame would (before Speed). The frame step calls it; tests and tools
    // may too.
    void Step(double delta);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Fields(FieldVisitor& visitor) override;

    // Steps every enabled animator, in the order they were enabled (the frame step).
    static void StepAll();
    static size_t ActiveCount();
    static void ResetStatics();

private:
    struct Value {
        float Float = 0;
        int Int = 0;
        bool Bool = false;
    };

    const AnimationController* Bind();
    void Restart();
    // The parameter's index when it exists with that type, else -1 (logged once).
    int Parameter(int32_t id, std::string_view name, AnimatorParameterType type, bool triggerOrBool = false);
    void Enter(int state, double time);
    bool Holds(const AnimationController::Condition& condition) const;
    bool TryTransitions(const std::vector<AnimationController::Transition>& transitions);
    // False when the events must stop (disabled, destroyed, another state played).
    bool FireEvents(double from, double to, bool inclusive);
    bool Fire(const AnimationController::Event& event);
    bool StillRunning(uint64_t generation) const;
    void Warn(std::string_view name, const std::string& message);

    const AnimationController* _bound = nullptr;
    Ref<AnimationController> _boundRef;
    std::vector<Value> _values;
    int _state = -1;
    double _time = 0;
    bool _fresh = true;
    bool _ended = false;
    uint64_t _generation = 0;
    bool _wasDisabled = false;
    std::set<std::string, std::less<>> _warned;
    std::vector<std::pair<int, StateEndListener>> _endListeners;
    int _nextListenerId = 1;
    int _slot = -1;
};

}  // namespace engine
