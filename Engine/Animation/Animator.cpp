/*
 * Runs a state machine over a shared controller and keeps the per-object part here: parameter
 * values, current state and time in it. Public calls go through Bind, which resolves the
 * controller lazily and starts over when it changes. StepAll walks a static list of enabled
 * animators and calls Step, which moves the time, fires events, reports the clip's end and then
 * tries transitions. Event methods and listeners may do anything to the animator, even destroy it,
 * so Step and its helpers recheck a weak reference and a generation counter after such calls.
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "Engine/Application/Application.h"
#include "Engine/Application/FrameStageHook.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NameHash.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"

namespace engine {

ZK_REGISTER_COMPONENT(Animator);

namespace {

// A looping clip stepped over more passes than this in one frame fires only the last ones.
constexpr double MaxPassesPerStep = 1000;

// The enabled animators in the order they were enabled; holes are nullptr until the step compacts them.
std::vector<Animator*>& Running() {
    // A function-local static is built on first use, so it doesn't depend on the initialisation
    // order of other source files.
    static std::vector<Animator*> running;
    return running;
}

FrameStageHook& Hook() {
    static FrameStageHook hook(FrameStage::Animation, [] { Animator::StepAll(); });
    return hook;
}

[[maybe_unused]] const bool Registered = StaticReset::Register("Animator", [] { Animator::ResetStatics(); });

using Mode = AnimationController::ConditionMode;

}  // namespace

// Lookups by name hash the name and compare ids, so a cached id and its name reach the same
// parameter or state.
int32_t Animator::IdOf(std::string_view name) {
    return NameHash(name);
}

// --- binding ---

const AnimationController* Animator::Bind() {
    // The fast path for nearly every public call. It doesn't look at Controller again while the
    // bound controller lives, which is why SetController has to drop the cached pointer.
    if (_bound && _boundRef.IsAlive()) {
        return _bound;
    }
    AnimationController* controller = Controller.Get();
    if (controller != _bound || !_boundRef.IsAlive()) {
        // Both must be set before Restart, which reads its parameters and default state from
        // _bound.
        _bound = controller;
        _boundRef = controller;
        if (controller) {
            Restart();
        } else {
            // Without a controller no index may stay behind: -1 makes Step and the state queries
            // return early.
            _state = -1;
            _values.clear();
        }
    }
    return _bound;
}

void Animator::Restart() {
    // Values are pushed in the order of the controller's parameters, so one index serves both
    // lists. Parameter, Holds and TryTransitions depend on that.
    _values.clear();
    if (_bound) {
        for (const auto& p : _bound->Parameters()) {
            _values.push_back({p.DefaultFloat, p.DefaultInt, p.DefaultBool});
        }
        Enter(_bound->DefaultState(), 0);
    }
}

// Every change of state passes through here, including entering the same state again. The new
// generation tells a running event or listener loop that its state is over, which comparing state
// indices would miss. _fresh makes the next step's event window include its starting point.
void Animator::Enter(int state, double time) {
    _state = state;
    _time = time;
    _fresh = true;
    _ended = false;
    ++_generation;
}

void Animator::SetController(std::string path) {
    Controller.SetPath(std::move(path));
    // Clearing the cache makes Bind take the path that restarts, even when the new path leads to
    // the controller already in use.
    _bound = nullptr;
    _boundRef.Reset();
    Bind();
}

bool Animator::HasController() {
    return Bind() != nullptr;
}

void Animator::Warn(std::string_view name, const std::string& message) {
    // insert reports true only for a name not seen before, so a problem that recurs each frame is
    // logged once by this animator.
    if (_warned.insert(std::string(name)).second) {
        Log::Warning(fmt::format("Animator on '{}': {}", GetSceneObject().Name(), message), this);
    }
}

// --- parameters ---

std::vector<AnimatorParameterInfo> Animator::Parameters() {
    std::vector<AnimatorParameterInfo> out;
    if (const AnimationController* c = Bind()) {
        for (const auto& p : c->Parameters()) {
            out.push_back({p.Name, p.Id, p.Type});
        }
    }
    return out;
}

// Asks for the exact type and logs nothing, so it can be used to probe for optional parameters
// without a warning.
bool Animator::HasParameter(std::string_view name, AnimatorParameterType type) {
    const AnimationController* c = Bind();
    if (!c) {
        return false;
    }
    int index = c->FindParameter(IdOf(name));
    return index >= 0 && c->Parameters()[static_cast<size_t>(index)].Type == type;
}

// The gate for all getters and setters: it turns an id into an index valid in _values, or -1.
// Callers must test for -1 before indexing. The name serves only the log; calls by id pass an
// empty one and are reported as, for example, '#42'.
int Animator::Parameter(int32_t id, std::string_view name, AnimatorParameterType type, bool triggerOrBool) {
    const AnimationController* c = Bind();
    if (!c) {
        return -1;
    }
    int index = c->FindParameter(id);
    std::string label = name.empty() ? fmt::format("#{}", id) : std::string(name);
    if (index < 0) {
        Warn(label, fmt::format("the parameter '{}' does not exist", label));
        return -1;
    }
    AnimatorParameterType actual = c->Parameters()[static_cast<size_t>(index)].Type;
    // Only GetBool passes triggerOrBool, so it can read a trigger as well. SetBool still refuses
    // triggers, and SetTrigger refuses plain bools.
    bool fits = actual == type || (triggerOrBool && (actual == AnimatorParameterType::Bool ||
                                                     actual == AnimatorParameterType::Trigger));
    if (!fits) {
        Warn(label, fmt::format("the parameter '{}' is of another type", label));
        return -1;
    }
    return index;
}

// The setters only store a value. Transitions see it the next time TryTransitions runs, so setting
// a bool to true and back between two steps has no effect.
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(IdOf(name), name, AnimatorParameterType::Bool); i >= 0) {
        _values[static_cast<size_t>(i)].Bool = value;
    }
}
void Animator::SetBool(int32_t id, bool value) {
    if (int i = Parameter(id, {}, AnimatorParameterType::Bool); i >= 0) {
        _values[static_cast<size_t>(i)].Bool = value;
    }
}
bool Animator::GetBool(std::string_view name) {
    int i = Parameter(IdOf(name), name, AnimatorParameterType::Bool, true);
    return i >= 0 && _values[static_cast<size_t>(i)].Bool;
}
bool Animator::GetBool(int32_t id) {
    int i = Parameter(id, {}, AnimatorParameterType::Bool, true);
    return i >= 0 && _values[static_cast<size_t>(i)].Bool;
}
void Animator::SetInt(std::string_view name, int value) {
    if (int i = Parameter(IdOf(name), name, AnimatorParameterType::Int); i >= 0) {
        _values[static_cast<size_t>(i)].Int = value;
    }
}
void Animator::SetInt(int32_t id, int value) {
    if (int i = Parameter(id, {}, AnimatorParameterType::Int); i >= 0) {
        _values[static_cast<size_t>(i)].Int = value;
    }
}
int Animator::GetInt(std::string_view name) {
    int i = Parameter(IdOf(name), name, AnimatorParameterType::Int);
    return i >= 0 ? _values[static_cast<size_t>(i)].Int : 0;
}
int Animator::GetInt(int32_t id) {
    int i = Parameter(id, {}, AnimatorParameterType::Int);
    return i >= 0 ? _values[static_cast<size_t>(i)].Int : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Parameter(IdOf(name), name, AnimatorParameterType::Float); i >= 0) {
        _values[static_cast<size_t>(i)].Float = value;
    }
}
void Animator::SetFloat(int32_t id, float value) {
    if (int i = Parameter(id, {}, AnimatorParameterType::Float); i >= 0) {
        _values[static_cast<size_t>(i)].Float = value;
    }
}
float Animator::GetFloat(std::string_view name) {
    int i = Parameter(IdOf(name), name, AnimatorParameterType::Float);
    return i >= 0 ? _values[static_cast<size_t>(i)].Float : 0.0f;
}
float Animator::GetFloat(int32_t id) {
    int i = Parameter(id, {}, AnimatorParameterType::Float);
    return i >= 0 ? _values[static_cast<size_t>(i)].Float : 0.0f;
}
// A trigger shares the Bool slot of Value. It stays set across frames until a transition that
// tests it is taken, ResetTrigger clears it or the animator starts over.
void Animator::SetTrigger(std::string_view name) {
    if (int i = Parameter(IdOf(name), name, AnimatorParameterType::Trigger); i >= 0) {
        _values[static_cast<size_t>(i)].Bool = true;
    }
}
void Animator::SetTrigger(int32_t id) {
    if (int i = Parameter(id, {}, AnimatorParameterType::Trigger); i >= 0) {
        _values[static_cast<size_t>(i)].Bool = true;
    }
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(IdOf(name), name, AnimatorParameterType::Trigger); i >= 0) {
        _values[static_cast<size_t>(i)].Bool = false;
    }
}
void Animator::ResetTrigger(int32_t id) {
    if (int i = Parameter(id, {}, AnimatorParameterType::Trigger); i >= 0) {
        _values[static_cast<size_t>(i)].Bool = false;
    }
}
bool Animator::IsTriggerSet(std::string_view name) {
    int i = Parameter(IdOf(name), name, AnimatorParameterType::Trigger);
    return i >= 0 && _values[static_cast<size_t>(i)].Bool;
}

// --- states ---

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const AnimationController* c = Bind();
    if (!c) {
        return;
    }
    int state = c->FindState(IdOf(stateName));
    if (state < 0) {
        Warn(stateName, fmt::format("the state '{}' does not exist", stateName));
        return;
    }
    double length = c->States()[static_cast<size_t>(state)].Length;
    // A negative fraction counts as 0. With a clip of 2 seconds, 0.25 enters at 0.5 seconds.
    // Nothing fires here; events wait for the next step that advances.
    Enter(state, std::max(0.0f, normalizedTime) * length);
}

void Animator::Play(int32_t stateId, float normalizedTime) {
    const AnimationController* c = Bind();
    if (!c) {
        return;
    }
    int state = c->FindState(stateId);
    if (state < 0) {
        std::string label = fmt::format("#{}", stateId);
        Warn(label, fmt::format("the state '{}' does not exist", label));
        return;
    }
    // Passes on the state's name so that both overloads share the clamping and the entry.
    Play(c->States()[static_cast<size_t>(state)].Name, normalizedTime);
}

void Animator::ResetToDefault() {
    if (Bind()) {
        Restart();
    }
}

std::string Animator::CurrentStateName() {
    const AnimationController* c = Bind();
    return c && _state >= 0 ? c->States()[static_cast<size_t>(_state)].Name : std::string();
}

bool Animator::IsInState(std::string_view stateName) {
    const AnimationController* c = Bind();
    // Compares ids, so asking for a state that the controller lacks gives false without a warning.
    return c && _state >= 0 && c->States()[static_cast<size_t>(_state)].Id == IdOf(stateName);
}

double Animator::CurrentStateTime() {
    return Bind() && _state >= 0 ? _time : 0.0;
}

double Animator::CurrentStateNormalizedTime() {
    const AnimationController* c = Bind();
    if (!c || _state < 0) {
        return 0;
    }
    double length = c->States()[static_cast<size_t>(_state)].Length;
    if (length <= 0) {
        // With no length there is nothing to divide by. The value turns to 1 once a step has
        // advanced the state, so a transition with ExitAt 1 can leave it in that same step.
        return _fresh ? 0.0 : 1.0;
    }
    // Not wrapped for loops: 5 seconds in a clip of 2 seconds gives 2.5, so an ExitAt of 2 means
    // after two full passes.
    return _time / length;
}

int Animator::AddStateEndListener(StateEndListener listener) {
    // Ids count up and are not reused after a removal, so an old id can't remove a later listener.
    int id = _nextListenerId++;
    _endListeners.emplace_back(id, std::move(listener));
    return id;
}

void Animator::RemoveStateEndListener(int id) {
    std::erase_if(_endListeners, [id](const auto& entry) { return entry.first == id; });
}

// --- stepping ---

bool Animator::StillRunning(uint64_t generation) const {
    // Reads members, so a caller that may have been destroyed must check its own weak reference
    // first. The generation must be the one taken before the outside call.
    return _generation == generation && _boundRef.IsAlive() && IsActiveAndEnabled() && !IsDestroyRequested() &&
           !GetSceneObject().IsDestroyRequested();
}

bool Animator::Fire(const AnimationController::Event& event) {
    if (!event.Receivers) {
        Warn(event.Data.Function,
             fmt::format("the animation event '{}' has no receiver", event.Data.Function));
        return true;
    }
    // Taken before the call because a receiver may destroy this animator. The lambda and the check
    // after Send go through it before touching any member.
    Ref<Animator> self(this);
    uint64_t generation = _generation;
    // The controller's event is shared between animators, so Source is filled in on a copy.
    AnimationEvent data = event.Data;
    data.Source = this;
    int called = AnimationEvents::Send(GetSceneObject(), *event.Receivers, data, [&self, generation] {
        return self.IsAlive() && self->StillRunning(generation);
    });
    if (!self.IsAlive()) {
        return false;
    }
    // The function is registered, but no component on this object is of a class that exposes it.
    // The warning uses the same name as the one above, so it appears once for either cause.
    if (called == 0) {
        Warn(event.Data.Function,
             fmt::format("the animation event '{}' has no receiver", event.Data.Function));
    }
    return StillRunning(generation);
}

// Expects _bound and _state to be valid. Event times in the window are compared as time since the
// state was entered, loops included.
bool Animator::FireEvents(double from, double to, bool inclusive) {
    const AnimationController::State& state = _bound->States()[static_cast<size_t>(_state)];
    if (state.Events.empty()) {
        return true;
    }
    // Each call may end this animator; `Fire` says whether it may go on.
    auto inWindow = [&](double t) { return (inclusive ? t >= from : t > from) && t <= to; };
    double length = state.Length;
    if (!state.Loop) {
        // Time goes on past the end of a clip that doesn't loop, so the window is cut to the clip.
        // At length 1, a step from 0.8 to 1.3 becomes 0.8 to 1 and fires an event at 1; the next
        // step shrinks to nothing and returns.
        from = std::min(from, length);
        to = std::min(to, length);
        if (to < from || (to == from && !inclusive)) {
            return true;
        }
        for (const auto& event : state.Events) {
            if (inWindow(event.Time) && !Fire(event)) {
                return false;
            }
        }
        return true;
    }
    // Each pass shifts the events by whole clip lengths. At length 1, a step from 0.9 to 2.4
    // covers passes 0 to 2: an event at 0.3 is tested at 0.3, 1.3 and 2.3 and fires for the last
    // two.
    double firstPass = std::floor(from / length);
    double lastPass = std::floor(to / length);
    if (lastPass - firstPass > MaxPassesPerStep) {
        Warn("#passes", fmt::format("the state '{}' was stepped over more than {} passes in one frame; only the "
                                    "last are played",
                                    state.Name, MaxPassesPerStep));
        // Limits the work when a very short clip meets a very long frame.
        firstPass = lastPass - MaxPassesPerStep;
    }
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        double base = pass * length;
        for (const auto& event : state.Events) {
            if (inWindow(base + event.Time) && !Fire(event)) {
                return false;
            }
        }
    }
    return true;
}

bool Animator::Holds(const AnimationController::Condition& condition) const {
    const Value& v = _values[static_cast<size_t>(condition.Parameter)];
    const auto& p = _bound->Parameters()[static_cast<size_t>(condition.Parameter)];
    switch (condition.Mode) {
        case Mode::True:
            return v.Bool;
        case Mode::False:
            return !v.Bool;
        case Mode::Greater:
            // Int values are compared with the float threshold as it stands, so Greater with 2.5
            // holds from 3 upwards.
            return p.Type == AnimatorParameterType::Int ? v.Int > condition.Threshold : v.Float > condition.Threshold;
        case Mode::Less:
            return p.Type == AnimatorParameterType::Int ? v.Int < condition.Threshold : v.Float < condition.Threshold;
        case Mode::Equal:
            // The threshold is cut to a whole number first: 2.7 compares as 2.
            return v.Int == static_cast<int>(condition.Threshold);
        case Mode::NotEqual:
            return v.Int != static_cast<int>(condition.Threshold);
    }
    return false;
}

bool Animator::TryTransitions(const std::vector<AnimationController::Transition>& transitions) {
    for (const auto& t : transitions) {
        // The list's address tells whether these are the transitions from any state. Skipping the
        // current state there keeps a condition that stays true from re-entering it on every step;
        // a state's own transition may still lead back to itself.
        if (&transitions == &_bound->FromAnyState() && t.Target == _state) {
            continue;
        }
        if (t.WaitsForTime && CurrentStateNormalizedTime() < t.ExitAt) {
            continue;
        }
        // all_of holds for an empty list, so a transition with only an exit time is taken as soon
        // as that time has come.
        bool holds = std::all_of(t.Conditions.begin(), t.Conditions.end(),
                                 [this](const auto& c) { return Holds(c); });
        if (!holds) {
            continue;
        }
        // Triggers are cleared only for the transition taken. One tested by a transition that
        // failed on another condition stays set for later steps.
        for (const auto& c : t.Conditions) {
            if (_bound->Parameters()[static_cast<size_t>(c.Parameter)].Type == AnimatorParameterType::Trigger) {
                _values[static_cast<size_t>(c.Parameter)].Bool = false;
            }
        }
        // Time past the exit point isn't carried over. Returning here limits a call to one
        // transition, so a chain of states takes a step for each.
        Enter(t.Target, 0);
        return true;
    }
    return false;
}

void Animator::Step(double delta) {
    if (!IsActiveAndEnabled() || !Bind() || _state < 0) {
        return;
    }
    const AnimationController::State& state = _bound->States()[static_cast<size_t>(_state)];
    double advance = delta * Speed * state.Speed;
    // Written as a negation so that NaN is turned away along with zero and negative values.
    // Returning before _fresh is cleared keeps an event at the entry point pending until time
    // really moves.
    if (!(advance > 0)) {
        return;
    }
    double from = _time;
    double to = _time + advance;
    // The window and the flags are settled before any event fires. A method called by an event
    // then sees the new time, and if it calls Play, nothing here overwrites the state just
    // entered.
    bool inclusive = _fresh;
    _fresh = false;
    _time = to;

    Ref<Animator> self(this);
    uint64_t generation = _generation;
    if (!FireEvents(from, to, inclusive) || !self.IsAlive()) {
        return;
    }
    if (!state.Loop && !_ended && to >= state.Length) {
        // Set before the listeners run. The time stays past the end on later steps, and this flag
        // is what keeps the end from being reported again until Enter clears it.
        _ended = true;
        // A listener may add or remove listeners, so the loop walks a copy.
        auto listeners = _endListeners;
        for (auto& [id, listener] : listeners) {
            if (listener) {
                listener(*this, state.Name);
            }
            // The weak reference must come first, since StillRunning reads members. Stopping here
            // also keeps the transitions of the old state from being applied to one that a
            // listener has just entered.
            if (!self.IsAlive() || !StillRunning(generation)) {
                return;
            }
        }
    }
    // The state's own transitions are tried only when none from any state was taken, so a step
    // changes state at most once here.
    if (!TryTransitions(_bound->FromAnyState())) {
        TryTransitions(state.Transitions);
    }
}

// --- life cycle and the frame step ---

void Animator::Awake() {
    Bind();
}

void Animator::OnEnable() {
    // The first enabling doesn't reset, so a state or parameter set before it survives.
    if (_wasDisabled && !KeepStateWhenOff) {
        ResetToDefault();
    }
    auto& running = Running();
    // The slot lets OnDisable find its entry without a search; StepAll rewrites it when entries
    // move.
    _slot = static_cast<int>(running.size());
    running.push_back(this);
    Hook().Ensure();
}

void Animator::OnDisable() {
    _wasDisabled = true;
    auto& running = Running();
    // The entry is emptied, not erased, because StepAll may be walking the list by index. The test
    // also covers a list that ResetStatics has cleared and others have refilled, where the old
    // slot could belong to another animator.
    if (_slot >= 0 && static_cast<size_t>(_slot) < running.size() && running[static_cast<size_t>(_slot)] == this) {
        running[static_cast<size_t>(_slot)] = nullptr;
    }
    _slot = -1;
}

void Animator::OnDestroy() {
    // Harmless after an earlier OnDisable: the slot is then -1 and no entry is touched.
    OnDisable();
}

void Animator::StepAll() {
    Application* app = Application::Current();
    if (!app) {
        return;
    }
    const TimeState& time = app->GetTime();
    auto& running = Running();
    // The count is taken once, so an animator enabled during the walk gets its first step in the
    // next frame. Indexing instead of iterators survives the list growing meanwhile.
    size_t count = running.size();
    for (size_t i = 0; i < count; ++i) {
        Animator* animator = running[i];
        if (animator) {
            animator->Step(animator->Clock == TimeMode::RealTime ? time.UnscaledDeltaTime : time.DeltaTime);
        }
    }
    // Compacts the holes, keeping the order.
    size_t kept = 0;
    // Covers entries added during the walk too. [A, nullptr, C] becomes [A, C] and C's slot goes
    // from 2 to 1.
    for (size_t i = 0; i < running.size(); ++i) {
        if (Animator* animator = running[i]) {
            animator->_slot = static_cast<int>(kept);
            running[kept++] = animator;
        }
    }
    running.resize(kept);
}

size_t Animator::ActiveCount() {
    const auto& running = Running();
    // Holes left since the last step are not counted, so the number is right between steps as
    // well.
    return static_cast<size_t>(std::count_if(running.begin(), running.end(), [](Animator* a) { return a; }));
}

void Animator::ResetStatics() {
    Running().clear();
}

// Only the settings are visited; the current state, time and parameter values are not.
void Animator::Fields(FieldVisitor& visitor) {
    visitor.Field("Controller", Controller);
    visitor.Field("Speed", Speed);
    visitor.Field("Clock", Clock);
    visitor.Field("KeepStateWhenOff", KeepStateWhenOff);
}

}  // namespace engine
