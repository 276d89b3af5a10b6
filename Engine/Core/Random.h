#pragma once

#include <cstdint>

#include "Engine/Core/Math/Vector2.h"

namespace engine {

// The game's one source of chance. A seed gives the same sequence on every platform and standard
// library: the generator is PCG32 (XSH-RR output, 64-bit state, fixed stream), and every draw below is
// built from its 32-bit outputs with integer arithmetic or exact float steps, never std distributions.
//
// Not thread-safe by design: call it from the main thread only, so that the order of draws, and so the
// run, depends on the game alone and not on thread timing.
class Random {
public:
    // The whole generator state; save it and set it back to replay a sequence.
    struct State {
        uint64_t Word = 0;
        bool operator==(const State&) const = default;
    };

    static constexpr uint32_t DefaultSeed = 0;

    static void InitState(uint32_t seed);
    // Same as InitState(DefaultSeed); the state the process starts with.
    static void Reset();

    static State GetState();
    static void SetState(State state);

    // The next raw 32-bit output.
    static uint32_t NextUInt();

    // An int between the two bounds with the first included and the second excluded:
    // a < b gives [a, b), b < a gives (b, a], a == b gives a.
    static int Range(int a, int b);
    // A float between the two bounds, both included (in either order).
    static float Range(float a, float b);
    // A float in [0, 1], both ends included.
    static float Value();
    // A point in or on the unit circle, uniform over its area.
    static Vector2 InsideUnitCircle();

private:
    // Uniform in [0, bound) for bound >= 1, without modulo bias.
    static uint32_t Below(uint32_t bound);
};

}  // namespace engine
