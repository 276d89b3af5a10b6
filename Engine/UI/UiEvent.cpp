/*
 * Runs the listeners of interface events and turns their failures into log entries.
 * InvokePersistent resolves an authored call's target, picks the argument by its kind and calls
 * the method by name through UiMethods, inside GuardListener. UiEvent::Invoke keeps one reported
 * flag for each authored call and passes it in, and uses GuardListener directly for listeners
 * added in code.
 */
#include "Engine/UI/UiEvent.h"

#include <exception>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/FieldVisitor.h"

namespace engine {

void UiPersistentCall::Fields(FieldVisitor& visitor) {
    visitor.Field("Target", Target);
    visitor.Field("Method", Method);
    visitor.Field("Argument", Argument);
    visitor.Field("Bool", BoolArgument);
    visitor.Field("Int", IntArgument);
    visitor.Field("Float", FloatArgument);
    visitor.Field("String", StringArgument);
}

namespace detail {

void InvokePersistent(UiPersistentCall& call, bool& reported, const UiCallValue& eventValue,
                      const char* eventName) {
    Component* target = call.Target.Get();
    if (!target) {
        // A call with neither target nor method name is skipped silently; only a named method on a
        // missing target is logged.
        if (!reported && !call.Method.empty()) {
            Log::Error(fmt::format("A listener of {} calls '{}' on an object that is missing; it is skipped",
                                   eventName, call.Method));
            reported = true;
        }
        return;
    }
    // Starts as std::monostate, which is what a method without a parameter is passed.
    UiCallValue value;
    switch (call.Argument) {
        case UiCallArgument::None:
            break;
        case UiCallArgument::Bool:
            value = call.BoolArgument;
            break;
        case UiCallArgument::Int:
            value = call.IntArgument;
            break;
        case UiCallArgument::Float:
            value = call.FloatArgument;
            break;
        case UiCallArgument::String:
            value = call.StringArgument;
            break;
        case UiCallArgument::Event:
            // Passes on what the event was raised with: a toggle switched on raises true, so a
            // call to SetIsOn on another toggle switches that one on too.
            value = eventValue;
            break;
    }
    bool called = false;
    // Cleared only once Call has returned, so a throw leaves it set. GuardListener has then logged
    // the exception, and the messages below would be wrong.
    bool threw = true;
    GuardListener(eventName, [&] {
        called = UiMethods::Call(*target, call.Method, call.Argument, value);
        threw = false;
    });
    // A reported call is still tried at each Invoke; only its message is held back.
    if (called || threw || reported) {
        return;
    }
    // Has ignores the value itself, so reaching this branch means the conversion failed, for
    // example an int given to SetIsOn, which takes a bool.
    if (UiMethods::Has(*target, call.Method, call.Argument)) {
        Log::Error(fmt::format("A listener of {} gives '{}' on '{}' a value it does not take; it is skipped",
                               eventName, call.Method, target->GetName()),
                   target);
    } else {
        Log::Error(fmt::format("A listener of {} calls '{}', which {} on '{}' does not have; it is skipped",
                               eventName, call.Method, target->GetTypeName(), target->GetName()),
                   target);
    }
    reported = true;
}

void GuardListener(const char* eventName, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(fmt::format("Exception in a listener of {}: {}", eventName, e.what()));
    } catch (...) {
        Log::Error(fmt::format("Exception in a listener of {}", eventName));
    }
}

}  // namespace detail

}  // namespace engine
