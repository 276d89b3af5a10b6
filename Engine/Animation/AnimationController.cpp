/*
 * Turns the stored JSON of an animator controller into checked lists of parameters, states and
 * transitions that refer to each other by index. Fields passes the stored parts through a visitor
 * and, when reading, calls Build, which starts over from empty lists. Build reads parameters
 * first, then the names of all states, then each state's clip, events and transitions, because
 * conditions need parameter indices and transitions need state indices. Bad entries are logged
 * through Reader and left out or given a fallback, so a faulty controller still loads with what
 * remains.
 */
#include "Engine/Animation/AnimationController.h"

#include <algorithm>
#include <exception>
#include <set>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/NameHash.h"
#include "Engine/Scene/FieldVisitor.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// A part of the stored form kept as it is, so the controller can read and check it as a whole.
struct RawJson {
    Json Value;
};

// The JSON library finds this pair by argument lookup when it converts a RawJson; both copy the
// value as it stands, so no part is interpreted before Build sees it.
void to_json(Json& json, const RawJson& raw) {
    json = raw.Value;
}
void from_json(const Json& json, RawJson& raw) {
    raw.Value = json;
}

// The top-level keys that Fields passes on; Build reads the same four by name, so a new part has
// to be added in both places.
constexpr const char* Parts[] = {"Parameters", "DefaultState", "States", "FromAnyState"};

// Reads values with a fallback and puts the controller's name in front of each message, so the log
// tells which asset is at fault.
class Reader {
public:
    explicit Reader(std::string name) : _name(std::move(name)) {}

    void Error(const std::string& what) const { Log::Error(fmt::format("Animator controller {}: {}", _name, what)); }

    // A missing or null key gives the fallback silently; a value of the wrong type gives it with a
    // message. "Speed": "fast" is logged and read as 1, for instance. A number with a fraction
    // read as an int is no error for the library: 2.7 becomes 2.
    template <class T>
    T Get(const Json& object, const char* key, T fallback, const std::string& where) const {
        // The key has to be checked first: the library's operator[] on a const object doesn't
        // allow a missing key.
        if (!object.is_object() || !object.contains(key) || object[key].is_null()) {
            return fallback;
        }
        try {
            return object[key].get<T>();
        } catch (const std::exception&) {
            Error(fmt::format("{}: \"{}\" has the wrong type; {} is used", where, key, Json(fallback).dump()));
            return fallback;
        }
    }

    // Returns a reference into object, so object must outlive the loop over the list. Anything
    // that is not a list gives an empty one, and callers can loop without a check.
    const Json& List(const Json& object, const char* key, const std::string& where) const {
        // Static because it is returned by reference; a local array would be gone by the time the
        // caller loops over it.
        static const Json empty = Json::array();
        if (!object.is_object() || !object.contains(key) || object[key].is_null()) {
            return empty;
        }
        if (!object[key].is_array()) {
            Error(fmt::format("{}: \"{}\" is not a list and is left out", where, key));
            return empty;
        }
        return object[key];
    }

private:
    std::string _name;
};

// Matches the exact spelling, case included; on false, type is left as it was.
bool ParseType(const std::string& text, AnimatorParameterType& type) {
    if (text == "Float") {
        type = AnimatorParameterType::Float;
    } else if (text == "Int") {
        type = AnimatorParameterType::Int;
    } else if (text == "Bool") {
        type = AnimatorParameterType::Bool;
    } else if (text == "Trigger") {
        type = AnimatorParameterType::Trigger;
    } else {
        return false;
    }
    return true;
}

bool ParseMode(const std::string& text, AnimationController::ConditionMode& mode) {
    using M = AnimationController::ConditionMode;
    static const std::pair<const char*, M> modes[] = {{"True", M::True},       {"False", M::False},
                                                      {"Greater", M::Greater}, {"Less", M::Less},
                                                      {"Equal", M::Equal},     {"NotEqual", M::NotEqual}};
    for (const auto& [name, value] : modes) {
        if (text == name) {
            mode = value;
            return true;
        }
    }
    return false;
}

// Whether the mode can test a parameter of the type.
bool Fits(AnimationController::ConditionMode mode, AnimatorParameterType type) {
    using M = AnimationController::ConditionMode;
    // A trigger can only be tested for being set, and a float only for greater or less, never for
    // equality; all four comparisons are for ints.
    switch (type) {
        case AnimatorParameterType::Trigger:
            return mode == M::True;
        case AnimatorParameterType::Bool:
            return mode == M::True || mode == M::False;
        case AnimatorParameterType::Float:
            return mode == M::Greater || mode == M::Less;
        case AnimatorParameterType::Int:
            return mode == M::Greater || mode == M::Less || mode == M::Equal || mode == M::NotEqual;
    }
    return false;
}

}  // namespace

// Returns the index, or -1 if there is none. Conditions store this index, so _parameters must not
// be reordered or shortened once transitions have been read.
int AnimationController::FindParameter(int32_t id) const {
    for (size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].Id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Like FindParameter, for states: transitions and _defaultState keep the index, so the order of
// _states is fixed once they are set.
int AnimationController::FindState(int32_t id) const {
    for (size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].Id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void AnimationController::Fields(FieldVisitor& visitor) {
    for (const char* part : Parts) {
        // Starts from the stored part, or null if there is none, so writing gives back the JSON
        // that was read, including entries Build left out.
        RawJson raw{_stored.contains(part) ? _stored[part] : Json()};
        visitor.Field(part, raw);
        // A part that is null after the visit doesn't overwrite the stored one.
        if (visitor.IsReading() && !raw.Value.is_null()) {
            _stored[part] = raw.Value;
        }
    }
    if (visitor.IsReading()) {
        Build(_stored);
    }
}

void AnimationController::Build(const Json& data) {
    Reader reader(GetName().empty() ? std::string("(unnamed)") : GetName());
    // Fields passes _stored itself as data. The conditional makes a copy before the assignment, so
    // that works too; from here on only _stored is read, not data.
    _stored = data.is_object() ? data : Json::object();
    _parameters.clear();
    _states.clear();
    _anyState.clear();
    _defaultState = -1;

    for (const Json& p : reader.List(_stored, "Parameters", "Parameters")) {
        Parameter parameter;
        parameter.Name = reader.Get<std::string>(p, "Name", "", "a parameter");
        std::string where = fmt::format("parameter '{}'", parameter.Name);
        if (parameter.Name.empty()) {
            reader.Error("a parameter without a name is left out");
            continue;
        }
        parameter.Id = NameHash(parameter.Name);
        // Ids are hashes of names, so two different names can collide; lookups by id couldn't tell
        // them apart, and the first one listed wins.
        if (FindParameter(parameter.Id) >= 0) {
            reader.Error(where + " is listed twice (or shares its id with another); the second is left out");
            continue;
        }
        // A missing type reads as an empty string, which ParseType refuses, so the parameter is
        // left out.
        std::string type = reader.Get<std::string>(p, "Type", "", where);
        if (!ParseType(type, parameter.Type)) {
            reader.Error(fmt::format("{} has the unknown type '{}' and is left out", where, type));
            continue;
        }
        switch (parameter.Type) {
            case AnimatorParameterType::Float:
                parameter.DefaultFloat = reader.Get<float>(p, "Default", 0.0f, where);
                break;
            case AnimatorParameterType::Int:
                parameter.DefaultInt = reader.Get<int>(p, "Default", 0, where);
                break;
            case AnimatorParameterType::Bool:
                parameter.DefaultBool = reader.Get<bool>(p, "Default", false, where);
                break;
            case AnimatorParameterType::Trigger:
                break;
        }
        _parameters.push_back(std::move(parameter));
    }

    // States first by name, so transitions can point forward.
    const Json& states = reader.List(_stored, "States", "States");
    // Runs parallel to _states: kept[i] is the JSON of _states[i], even when entries in between
    // were dropped. The pointers lead into _stored, which must not change until the second pass is
    // done.
    std::vector<const Json*> kept;
    for (const Json& s : states) {
        State state;
        state.Name = reader.Get<std::string>(s, "Name", "", "a state");
        if (state.Name.empty()) {
            reader.Error("a state without a name is left out");
            continue;
        }
        state.Id = NameHash(state.Name);
        if (FindState(state.Id) >= 0) {
            reader.Error(fmt::format("state '{}' is listed twice (or shares its id with another); the second is "
                                     "left out",
                                     state.Name));
            continue;
        }
        _states.push_back(std::move(state));
        kept.push_back(&s);
    }

    // Reads one list of transitions, for a state or for "FromAnyState". It may run only after all
    // parameters and states are listed, since it turns names into their indices.
    auto readTransitions = [&](const Json& owner, const char* key, const std::string& where) {
        std::vector<Transition> out;
        for (const Json& t : reader.List(owner, key, where)) {
            std::string target = reader.Get<std::string>(t, "To", "", where + ", a transition");
            std::string at = fmt::format("{}, the transition to '{}'", where, target);
            Transition transition;
            transition.Target = FindState(NameHash(target));
            if (target.empty() || transition.Target < 0) {
                reader.Error(at + ": no such state; the transition is left out");
                continue;
            }
            // The presence of the key decides whether the transition waits, not its value:
            // "ExitAt": "end" is logged, yet the transition still waits, with ExitAt at 1.0.
            transition.WaitsForTime = t.is_object() && t.contains("ExitAt") && !t["ExitAt"].is_null();
            transition.ExitAt = reader.Get<double>(t, "ExitAt", 1.0, at);
            bool usable = true;
            for (const Json& c : reader.List(t, "Conditions", at)) {
                std::string name = reader.Get<std::string>(c, "Parameter", "", at);
                // Without a mode the condition means True, which fits a Bool or Trigger; on a
                // Float or Int parameter it fails the check below.
                std::string modeText = reader.Get<std::string>(c, "Mode", "True", at);
                Condition condition;
                condition.Parameter = FindParameter(NameHash(name));
                condition.Threshold = reader.Get<float>(c, "Threshold", 0.0f, at);
                if (condition.Parameter < 0) {
                    reader.Error(fmt::format("{}: the parameter '{}' does not exist; the transition is left out", at,
                                             name));
                    // One bad condition drops the whole transition. Dropping only the condition
                    // would let the transition fire in cases it was meant to exclude.
                    usable = false;
                    break;
                }
                if (!ParseMode(modeText, condition.Mode) ||
                    !Fits(condition.Mode, _parameters[static_cast<size_t>(condition.Parameter)].Type)) {
                    reader.Error(fmt::format("{}: the mode '{}' can't test the parameter '{}'; the transition is "
                                             "left out",
                                             at, modeText, name));
                    usable = false;
                    break;
                }
                transition.Conditions.push_back(condition);
            }
            // With neither a time nor a condition, nothing would hold the transition back.
            if (usable && !transition.WaitsForTime && transition.Conditions.empty()) {
                reader.Error(at + ": it has neither \"ExitAt\" nor conditions and is left out");
                usable = false;
            }
            if (usable) {
                out.push_back(std::move(transition));
            }
        }
        return out;
    };

    // Second pass: every state now has its index, so a transition can lead to a state listed later
    // or to its own.
    for (size_t i = 0; i < _states.size(); ++i) {
        const Json& s = *kept[i];
        State& state = _states[i];
        std::string where = fmt::format("state '{}'", state.Name);
        state.Speed = reader.Get<float>(s, "Speed", 1.0f, where);
        // Written as a negated comparison so that NaN, which fails every comparison, also ends up
        // as 0.
        if (!(state.Speed >= 0)) {
            reader.Error(where + ": a negative speed counts as 0");
            state.Speed = 0;
        }
        // With no usable clip object all reads below fall back: the clip takes the state's name,
        // has length 0 and doesn't loop.
        Json clip = s.contains("Clip") && s["Clip"].is_object() ? s["Clip"] : Json::object();
        if (!s.contains("Clip")) {
            reader.Error(where + " has no clip; it lasts no time");
        }
        state.ClipName = reader.Get<std::string>(clip, "Name", state.Name, where);
        state.Length = reader.Get<double>(clip, "Length", 0.0, where);
        if (!(state.Length >= 0)) {
            reader.Error(where + ": a negative clip length counts as 0");
            state.Length = 0;
        }
        // A clip of length 0 never loops, whatever the data says, so a looping state always has a
        // positive length.
        state.Loop = reader.Get<bool>(clip, "Loop", false, where) && state.Length > 0;
        for (const Json& e : reader.List(clip, "Events", where)) {
            Event event;
            event.Time = reader.Get<double>(e, "Time", 0.0, where);
            event.Data.Function = reader.Get<std::string>(e, "Function", "", where);
            event.Data.FloatValue = reader.Get<float>(e, "FloatValue", 0.0f, where);
            event.Data.IntValue = reader.Get<int>(e, "IntValue", 0, where);
            event.Data.Text = reader.Get<std::string>(e, "Text", "", where);
            event.Data.StateName = state.Name;
            event.Data.Time = static_cast<float>(event.Time);
            if (event.Data.Function.empty()) {
                reader.Error(where + ": an event without a function is left out");
                continue;
            }
            // Both ends count as inside: in a clip of 1.2 s an event at 1.2 stays and one at 1.3
            // is dropped. With length 0 only events at 0 remain.
            if (!(event.Time >= 0 && event.Time <= state.Length)) {
                reader.Error(fmt::format("{}: the event '{}' at {} s lies outside the clip of {} s and is left out",
                                         where, event.Data.Function, event.Time, state.Length));
                continue;
            }
            // Looked up by function name once, here, and kept with the event.
            event.Receivers = AnimationEvents::Find(event.Data.Function);
            state.Events.push_back(std::move(event));
        }
        // Playback order is by time; the stable sort keeps events at the same time in the order
        // they were listed.
        std::stable_sort(state.Events.begin(), state.Events.end(),
                         [](const Event& a, const Event& b) { return a.Time < b.Time; });
        state.Transitions = readTransitions(s, "Transitions", where);
    }
    _anyState = readTransitions(_stored, "FromAnyState", "any state");

    if (!_states.empty()) {
        std::string name = reader.Get<std::string>(_stored, "DefaultState", "", "the default state");
        // No name means the first state; an unknown name is logged and also gives the first. Only
        // a controller without states keeps -1, so code using _defaultState as an index must check
        // for that.
        _defaultState = name.empty() ? 0 : FindState(NameHash(name));
        if (_defaultState < 0) {
            reader.Error(fmt::format("the default state '{}' does not exist; '{}' is used", name, _states[0].Name));
            _defaultState = 0;
        }
    } else {
        reader.Error("it has no states");
    }
}

Ref<AnimationController> AnimationController::LoadAsset(std::string_view path) {
    return DataAsset::Load<AnimationController>(path);
}

}  // namespace engine
