#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Animation/AnimationEvents.h"
#include "Engine/Resources/DataAsset.h"
#include "Engine/Scene/Ref.h"

namespace engine {

class FieldVisitor;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// An animator's graph, stored as a JSON resource ("Animators/Building" is Resources/Animators/Building.json):
//
//   {"Parameters": [{"Name": "IsWorking", "Type": "Bool", "Default": false},
//                   {"Name": "Attack", "Type": "Trigger"}],
//    "DefaultState": "Idle",
//    "States": [{"Name": "Idle", "Speed": 1,
//                "Clip": {"Name": "Idle", "Length": 1.0, "Loop": true,
//                         "Events": [{"Time": 0.3, "Function": "OnMeleeHit"}]},
//                "Transitions": [{"To": "Attack",
//                                 "Conditions": [{"Parameter": "Attack", "Mode": "True"}]}]}],
//    "FromAnyState": [{"To": "Death", "Conditions": [...]}]}
//
// Parameter types: "Float", "Int", "Bool", "Trigger". Condition modes: "True" and "False" (bools; triggers:
// "True", set), "Greater" and "Less" (numbers), "Equal" and "NotEqual" (ints), against "Threshold". An event
// may carry "FloatValue", "IntValue" and "Text". A transition with "ExitAt" waits until the state's
// normalised time (time in the state / clip length, counting loops) reaches it; one without needs
// conditions. Transitions from any state never lead back into the state that is playing. What can't be used (an unknown state or parameter, a transition with neither
// exit time nor conditions, an event outside its clip) is logged when the controller is read and left out.
// Loaded controllers are shared and read-only.
class AnimationController : public DataAsset {
public:
    enum class ConditionMode { True, False, Greater, Less, Equal, NotEqual };

    struct Parameter {
        std::string Name;
        int32_t Id = 0;
        AnimatorParameterType Type = AnimatorParameterType::Float;
        float DefaultFloat = 0;
        int DefaultInt = 0;
        bool DefaultBool = false;
    };
    struct Condition {
        int Parameter = 0;  // index into Parameters()
        ConditionMode Mode = ConditionMode::True;
        float Threshold = 0;
    };
    struct Transition {
        int Target = 0;  // index into States()
        bool WaitsForTime = false;
        double ExitAt = 1;
        std::vector<Condition> Conditions;
    };
    struct Event {
        double Time = 0;
        AnimationEvent Data;
        // The registered receivers of its function; nullptr when no class exposes it.
        const AnimationEvents::Receivers* Receivers = nullptr;
    };
    struct State {
        std::string Name;
        int32_t Id = 0;
        std::string ClipName;
        double Length = 0;
        bool Loop = false;
        float Speed = 1;
        std::vector<Event> Events;  // by time, authored order among equal times
        std::vector<Transition> Transitions;
    };

    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<State>& States() const { return _states; }
    const std::vector<Transition>& FromAnyState() const { return _anyState; }
    // -1 when there are no states.
    int DefaultState() const { return _defaultState; }

    // -1 when none has that name (or id).
    int FindParameter(int32_t id) const;
    int FindState(int32_t id) const;

    void Fields(FieldVisitor& visitor) override;

    // Builds the graph from the stored form (the loader calls it; tests may too).
    void Build(const nlohmann::ordered_json& data);

    static Ref<AnimationController> LoadAsset(std::string_view path);

private:
    nlohmann::ordered_json _stored = nlohmann::ordered_json::object();
    std::vector<Parameter> _parameters;
    std::vector<State> _states;
    std::vector<Transition> _anyState;
    int _defaultState = -1;
};

}  // namespace engine
