#include "Engine/Core/Random.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/StaticReset.h"

namespace engine {

namespace {

constexpr uint64_t Multiplier = 6364136223846793005ULL;
// Any odd number picks a stream; this one is PCG's customary default.
constexpr uint64_t Increment = 1442695040888963407ULL;
// Value() takes the top 24 bits: every step k / (2^24 - 1) is distinct in a float.
constexpr uint32_t ValueSteps = (1u << 24) - 1;

uint64_t Seeded(uint32_t seed) {
    uint64_t state = 0;
    state = state * Multiplier + Increment;
    state += seed;
    state = state * Multiplier + Increment;
    return state;
}

uint64_t& Word() {
    static uint64_t word = Seeded(Random::DefaultSeed);
    return word;
}

[[maybe_unused]] const bool Registered =
    StaticReset::Register("Random", [] { Random::Reset(); }, ResetPhase::Foundation);

}  // namespace

void Random::InitState(uint32_t seed) {
    Word() = Seeded(seed);
}

void Random::Reset() {
    InitState(DefaultSeed);
}

Random::State Random::GetState() {
    return State{Word()};
}

void Random::SetState(State state) {
    Word() = state.Word;
}

uint32_t Random::NextUInt() {
    uint64_t& word = Word();
    uint64_t old = word;
    word = old * Multiplier + Increment;
    auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

uint32_t Random::Below(uint32_t bound) {
    // Lemire's multiply-and-reject: the low word tells when a draw would land in the uneven tail.
    uint64_t product = static_cast<uint64_t>(NextUInt()) * bound;
    auto low = static_cast<uint32_t>(product);
    if (low < bound) {
        uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUInt()) * bound;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

int Random::Range(int a, int b) {
    if (a == b) {
        return a;
    }
    // The span of two ints always fits in 32 unsigned bits.
    if (a < b) {
        auto span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
        return static_cast<int>(static_cast<int64_t>(a) + Below(span));
    }
    auto span = static_cast<uint32_t>(static_cast<int64_t>(a) - b);
    return static_cast<int>(static_cast<int64_t>(a) - Below(span));
}

float Random::Value() {
    uint32_t step = NextUInt() >> 8;
    return static_cast<float>(static_cast<double>(step) / ValueSteps);
}

float Random::Range(float a, float b) {
    float t = Value();
    if (t == 0.0f) {
        return a;
    }
    if (t == 1.0f) {
        return b;
    }
    // In double so that wide ranges do not overflow; one fused step so that a compiler that contracts
    // multiply-add on one platform and not on another cannot change the result; clamped so that
    // rounding never leaves the bounds.
    double value = std::fma(static_cast<double>(b) - static_cast<double>(a), static_cast<double>(t),
                            static_cast<double>(a));
    auto result = static_cast<float>(value);
    return std::clamp(result, std::min(a, b), std::max(a, b));
}

Vector2 Random::InsideUnitCircle() {
    // Rejection from the square: only exact arithmetic, so the point is the same everywhere
    // (sin, cos and sqrt may round differently between maths libraries).
    while (true) {
        float x = Range(-1.0f, 1.0f);
        float y = Range(-1.0f, 1.0f);
        // Products of floats are exact in double, so fused or not, the test gives the same answer.
        double x2 = static_cast<double>(x) * x;
        double y2 = static_cast<double>(y) * y;
        if (x2 + y2 <= 1.0) {
            return Vector2{x, y};
        }
    }
}

}  // namespace engine
