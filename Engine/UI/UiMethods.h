#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

class Component;

// What an authored call hands to its method.
enum class UiCallArgument {
    None = 0,    // the method takes nothing
    Bool = 1,    // the call's own bool
    Int = 2,     // the call's own int
    Float = 3,   // the call's own float
    String = 4,  // the call's own text
    Event = 5,   // the value the event was raised with (bool, int, float or text)
};

using UiCallValue = std::variant<std::monostate, bool, int, float, std::string>;

// Methods of components that authored listener lists may call by name ("Hide" on a popup, "SetIsOn" on a
// toggle). A class registers each such method once, usually through ZK_UI_METHOD in its .cpp file; a method
// registered on a base class serves every class derived from it.
class UiMethods {
public:
    UiMethods() = delete;

    // Calls the method on the target: false when no registered method of that name and argument kind fits
    // the target's class. A wrong argument value (a text where a number is wanted) counts as no fit.
    static bool Call(Component& target, std::string_view method, UiCallArgument kind, const UiCallValue& value);
    static bool Has(const Component& target, std::string_view method, UiCallArgument kind);

    // Returns true so that it can initialise a static.
    using Invoker = std::function<bool(Component&, const UiCallValue&)>;
    using Matcher = std::function<bool(const Component&)>;
    static bool Register(std::string name, bool takesValue, Matcher matches, Invoker invoke);

    template <class C, auto Method>
    static bool Register(std::string name) {
        using Traits = MethodTraits<decltype(Method)>;
        Matcher matches = [](const Component& c) { return dynamic_cast<const C*>(&c) != nullptr; };
        if constexpr (std::is_void_v<typename Traits::Arg>) {
            return Register(std::move(name), false, matches, [](Component& c, const UiCallValue&) {
                (dynamic_cast<C&>(c).*Method)();
                return true;
            });
        } else {
            return Register(std::move(name), true, matches, [](Component& c, const UiCallValue& v) {
                typename Traits::Value arg{};
                if (!Convert(v, arg)) {
                    return false;
                }
                (dynamic_cast<C&>(c).*Method)(arg);
                return true;
            });
        }
    }

private:
    template <class M>
    struct MethodTraits;
    template <class R, class C>
    struct MethodTraits<R (C::*)()> {
        using Arg = void;
    };
    template <class R, class C>
    struct MethodTraits<R (C::*)() const> {
        using Arg = void;
    };
    template <class R, class C, class A>
    struct MethodTraits<R (C::*)(A)> {
        using Arg = A;
        using Value = std::decay_t<A>;
    };

    static bool Convert(const UiCallValue& v, bool& out);
    static bool Convert(const UiCallValue& v, int& out);
    static bool Convert(const UiCallValue& v, float& out);
    static bool Convert(const UiCallValue& v, std::string& out);
};

}  // namespace engine

#define ZK_UI_METHOD(Type, Method)                                                   \
    static const bool zkUiMethod_##Type##_##Method [[maybe_unused]] =                 \
        ::engine::UiMethods::Register<Type, &Type::Method>(#Method)
