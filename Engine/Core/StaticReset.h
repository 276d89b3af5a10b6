#pragma once

#include <functional>
#include <string>

namespace engine {

// Every class that keeps static state registers how to reset it, so that each test starts from a fresh world.
class StaticReset {
public:
    // Returns true so that it can initialise a static.
    static bool Register(std::string name, std::function<void()> reset);
    // Runs every registered reset, in registration order.
    static void ResetAll();
};

}  // namespace engine
