/*
 * Scalar maths: thin wrappers over the standard library, plus clamping, interpolation, angle and
 * smoothing functions built on one another. Conversions to int go through SaturateToInt, which
 * works in double. The angle functions rest on Repeat: DeltaAngle wraps a difference with it, and
 * MoveTowardsAngle and LerpAngle add that signed difference to their start. No state is kept here;
 * SmoothDamp's velocity belongs to its caller.
 */
#include "Engine/Core/Math/Mathf.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// Float to int without undefined behaviour: saturate at the int range, NaN becomes 0.
int SaturateToInt(double v) {
    if (std::isnan(v))
        return 0;
    // Compared in double, which holds INT_MAX exactly; as a float it would round up to 2147483648.
    if (v >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (v <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(v);
}

double RoundHalfEven(double v) {
    double f = std::floor(v);
    double diff = v - f;
    if (diff > 0.5)
        return f + 1;
    if (diff < 0.5)
        return f;
    // Exactly halfway, so pick the even neighbour: 3.5 has floor 3, which is odd, and gives 4. For
    // -2.5 the floor is -3, fmod gives -1, and the result is -2.
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

}  // namespace

// NaN fails both comparisons and comes back unchanged, so callers that need a number must test for
// it first.
float Mathf::Clamp(float value, float min, float max) {
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

int Mathf::Clamp(int value, int min, int max) {
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

float Mathf::Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Mathf::Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float Mathf::LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float Mathf::InverseLerp(float a, float b, float value) {
    // Avoids 0 / 0. A reversed range needs no special case: a = 10, b = 0, value = 4 gives -6 /
    // -10 = 0.6.
    if (a == b)
        return 0;
    return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself ends the motion exactly, with no rounding residue. A negative
    // maxDelta fails this test and moves current away from target.
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + Sign(target - current) * maxDelta;
}

// Steps along the short way round and does not wrap the result: 350 towards 10 by 5 has delta 20
// and gives 355.
float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // Once the step more than covers the gap, the caller's own target is returned, 10 in that
    // example and not 370.
    if (-maxDelta < delta && delta < maxDelta)
        return target;
    return MoveTowards(current, current + delta, maxDelta);
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 1 near 1000000. The Epsilon term keeps
    // it above zero, without which 0 and 0 would compare as different.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}

float Mathf::Sign(float f) {
    return f >= 0 ? 1.0f : -1.0f;
}
float Mathf::Abs(float f) {
    return std::fabs(f);
}
int Mathf::Abs(int value) {
    return value < 0 ? -value : value;
}
float Mathf::Min(float a, float b) {
    return a < b ? a : b;
}
int Mathf::Min(int a, int b) {
    return a < b ? a : b;
}
float Mathf::Max(float a, float b) {
    return a > b ? a : b;
}
int Mathf::Max(int a, int b) {
    return a > b ? a : b;
}

float Mathf::Min(std::initializer_list<float> values) {
    // std::min on an empty list is undefined, so the size is tested first.
    return values.size() == 0 ? 0.0f : std::min(values);
}
int Mathf::Min(std::initializer_list<int> values) {
    return values.size() == 0 ? 0 : std::min(values);
}
float Mathf::Max(std::initializer_list<float> values) {
    return values.size() == 0 ? 0.0f : std::max(values);
}
int Mathf::Max(std::initializer_list<int> values) {
    return values.size() == 0 ? 0 : std::max(values);
}

float Mathf::Sqrt(float f) {
    return std::sqrt(f);
}
float Mathf::Pow(float f, float p) {
    return std::pow(f, p);
}
float Mathf::Exp(float power) {
    return std::exp(power);
}
float Mathf::Log(float f) {
    return std::log(f);
}
float Mathf::Log10(float f) {
    return std::log10(f);
}
float Mathf::Sin(float radians) {
    return std::sin(radians);
}
float Mathf::Cos(float radians) {
    return std::cos(radians);
}
float Mathf::Tan(float radians) {
    return std::tan(radians);
}
float Mathf::Asin(float f) {
    return std::asin(f);
}
float Mathf::Acos(float f) {
    return std::acos(f);
}
float Mathf::Atan(float f) {
    return std::atan(f);
}
float Mathf::Atan2(float y, float x) {
    return std::atan2(y, x);
}

float Mathf::Floor(float f) {
    return std::floor(f);
}
float Mathf::Ceil(float f) {
    return std::ceil(f);
}
float Mathf::Round(float f) {
    if (!std::isfinite(f))
        return f;
    return static_cast<float>(RoundHalfEven(f));
}
int Mathf::RoundToInt(float f) {
    return std::isfinite(f) ? SaturateToInt(RoundHalfEven(f)) : SaturateToInt(f);
}
int Mathf::FloorToInt(float f) {
    // Floors before converting, because the cast truncates towards zero: -1.5 must give -2, not
    // -1.
    return SaturateToInt(std::floor(static_cast<double>(f)));
}
int Mathf::CeilToInt(float f) {
    return SaturateToInt(std::ceil(static_cast<double>(f)));
}

float Mathf::Repeat(float t, float length) {
    if (length == 0)
        return 0;
    // floor makes negatives wrap upwards: t = -30 with length 360 gives -30 + 360 = 330. The clamp
    // catches rounding that lands just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    // One cycle is up and back, hence twice the length: t = 4 with length 3 stays 4, then 3 - |4 -
    // 3| = 2.
    t = Repeat(t, length * 2);
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // More than half a turn is shorter the other way: from 10 to 350 wraps to 340 and becomes -20.
    // Exactly 180 stays positive.
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360, not 0.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // 3t^2 - 2t^3 is flat at both ends, so motion starts and stops gently: t = 0.25 becomes
    // 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // The negated test also catches a NaN deltaTime, before currentVelocity is touched.
    if (!(deltaTime > 0))
        return current;
    // Critically damped spring, integrated with a rational approximation of exp(-omega * dt).
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance the spring sees limits its speed. From 0 to 100 with maxSpeed 10 and
    // smoothTime 0.5, change goes from -100 to -5 and the working target becomes 5.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    // Must use the velocity from before this step, so it is computed ahead of the update below;
    // output needs the same value.
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never pass the target.
    if ((originalTarget - current > 0) == (output > originalTarget)) {
        // Reached when output is above a higher target, or at or below a target that is not
        // higher. Clearing the velocity stops the next call from carrying on past it.
        output = originalTarget;
        currentVelocity = 0;
    }
    return output;
}

bool Mathf::IsPowerOfTwo(int value) {
    // value & (value - 1) clears the lowest set bit: 8 & 7 is 0, but 6 & 5 is 4. The first test
    // rules out 0 and negatives.
    return value > 0 && (value & (value - 1)) == 0;
}

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 0)
        return 0;
    // Past 2^30 the doubling below would overflow int before reaching value. Within the limit, 5
    // steps through 1, 2, 4 and stops at 8.
    if (value > (1 << 30))
        throw std::out_of_range("NextPowerOfTwo: value is past the largest int power of two");
    int p = 1;
    while (p < value)
        p <<= 1;
    return p;
}

}  // namespace engine
