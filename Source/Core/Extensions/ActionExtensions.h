#pragma once

#include <utility>

namespace game {

class ActionExtensions {
public:
    ActionExtensions() = delete;

    // Calls the action when it is set. The caller's variable keeps its value.
    template <class F, class... Args>
    static void InvokeAndClear(const F& action, Args&&... args) {
        if (action) {
            action(std::forward<Args>(args)...);
        }
    }
};

}  // namespace game
