#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Animator;
class Component;
class SceneObject;

// What an animation event hands to the method it calls.
struct AnimationEvent {
    std::string Function;
    // Its time in the clip, seconds.
    float Time = 0;
    float FloatValue = 0;
    int IntValue = 0;
    std::string Text;
    std::string StateName;
    Animator* Source = nullptr;
};

// The methods that components expose to animation events, by name. A class registers each method once,
// usually through ZK_ANIMATION_EVENT in its .cpp file; an event then calls that method on every component of
// the animator's object that is of the class (or derives from it). Registration happens before main and is
// never undone.
class AnimationEvents {
public:
    AnimationEvents() = delete;

    // Calls the method on the component when it is of the class; true when it was.
    using Handler = std::function<bool(Component&, const AnimationEvent&)>;
    using Receivers = std::vector<Handler>;

    static bool Register(std::string name, Handler handler);

    template <class T>
    static bool Register(std::string name, void (T::*method)()) {
        return Register(std::move(name), [method](Component& c, const AnimationEvent&) {
            auto* target = dynamic_cast<T*>(&c);
            if (target) {
                (target->*method)();
            }
            return target != nullptr;
        });
    }
    template <class T>
    static bool Register(std::string name, void (T::*method)(const AnimationEvent&)) {
        return Register(std::move(name), [method](Component& c, const AnimationEvent& e) {
            auto* target = dynamic_cast<T*>(&c);
            if (target) {
                (target->*method)(e);
            }
            return target != nullptr;
        });
    }

    // The handlers registered under the name (stable for the process), or nullptr when none.
    static const Receivers* Find(std::string_view name);

    // Calls the receivers on the object's components in component order (each component at most once; one
    // destroyed by an earlier call is skipped); `keepGoing` is asked before each further call and stops the
    // delivery when false. The number of components called.
    static int Send(SceneObject& object, const Receivers& receivers, const AnimationEvent& event,
                    const std::function<bool()>& keepGoing);
};

}  // namespace engine

#define ZK_ANIMATION_EVENT_AS(Type, Method, Name)                                                             \
    static const bool zkAnimationEvent_##Type##_##Method [[maybe_unused]] = ::engine::AnimationEvents::Register( \
        Name, &Type::Method)
#define ZK_ANIMATION_EVENT(Type, Method) ZK_ANIMATION_EVENT_AS(Type, Method, #Method)
